/*
 * Loads the static game tables from a fixture folder and checks the dictionaries, groupings and
 * lookups built from them, along with what is reported when a load stops. Reads pass from a
 * call-counting file system through the resources and the data manager into the data set's Init. A
 * test that needs special rows replaces single tables in the data manager first, then calls Init,
 * and only then looks rows up. Captured log lines are checked as part of the results, since many
 * lookups differ only in what they log on a miss.
 */
#include "data/tables/GameDataSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/io/PosixFileSystem.h"
#include "framework/log/EngineLogger.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempFolder.h"

namespace Vantor::Quillan {
namespace {

// The macro has to expand to a string literal, because the folder name is joined to it by literal
// concatenation.
constexpr const char* kFixtureRoot = QUILLAN_FIXTURES_DIR "/GameData";

// A dress-up map of the test's choosing.
class FakeDressUpMap final : public IDressUpMap {
public:
    std::map<std::string, std::vector<std::string>> worn;
    // The result points into worn, so it holds only while that entry exists. An unlisted model
    // gives null, which is distinct from a listed model with an empty list.
    const std::vector<std::string>* Model2TouchPart(const std::string& modelName) const override {
        const auto found = worn.find(modelName);
        return found == worn.end() ? nullptr : &found->second;
    }
};

// Turns rows into one text member each, so that the order of a grouping can be compared with a
// plain list of strings. The getter is passed as a member pointer. A row without the value yields
// "?" and not a gap, which keeps the positions and the length of the list true to the rows.
template <class Row>
std::vector<std::string> Ids(const std::vector<const Row*>& rows,
                             const std::optional<std::string>& (Row::*id)() const) {
    std::vector<std::string> ids;
    for (const Row* row : rows) ids.push_back((row->*id)().value_or("?"));
    return ids;
}

// The members are built in the order they are declared, and each later one uses an earlier one:
// resources_ reads through files_, and dm_ loads through resources_. Moving a declaration would
// hand out an object that is not built yet. Each test gets its own set, so nothing cached or
// overridden carries over to the next.
class GameDataSetTest : public ::testing::Test {
protected:
    // The log level is set through a static call and so outlives the fixture object. It is lowered
    // to Warn here because tests assert on warnings, and the destructor sets it to Error for
    // whatever runs next.
    GameDataSetTest() : resources_(files_, kFixtureRoot) { EngineLogger::SetLogLevel(LogLevel::Warn); }
    ~GameDataSetTest() override { EngineLogger::SetLogLevel(LogLevel::Error); }

    // Serves a table from the given text instead of the fixture's.
    template <class Container>
    void Override(const std::string& path, std::string json) {
        // Hands the data manager a ready text asset under the table's path, so Init takes this
        // text in place of the file. It must run before the Init that should see it. Calling it
        // again for the same path replaces the earlier table, even one already loaded, which the
        // tests with two loads rely on.
        dm_.PreLoad(path, Container::StaticType(),
                    engine::Asset("Data/" + path, {}, engine::AssetKind::Text, std::move(json)));
    }

    bool Init() { return data_.Init(dm_); }
    int Reads() const { return files_.Calls(engine::FileStep::Read); }

    testsupport::CapturingLogSink log_;
    testsupport::FaultyFileSystem files_;
    engine::Resources resources_;
    DataManager dm_{DataManager::FileFormat::Json, &resources_};
    GameDataSet data_;
};

TEST_F(GameDataSetTest, TheFixtureSetLoadsOnce) {
    ASSERT_TRUE(Init()) << data_.LoadError();
    EXPECT_TRUE(data_.initialized());
    EXPECT_EQ(data_.LoadError(), "");
    EXPECT_EQ(data_.StoppedAt(), "");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log_.Lines().empty()) << log_.Lines().front().text;
    // The read count is compared before and after the second Init, because its return value is
    // true whether or not it loads anything again.
    EXPECT_EQ(Reads(), 28);
    EXPECT_TRUE(Init());
    EXPECT_EQ(Reads(), 28) << "a second Init loads nothing";

    EXPECT_EQ(data_.currencyItemDataDictionary().Count(), 5u);
    EXPECT_EQ(data_.advertisementItemCategoryDictionary().Count(), 13u);
    EXPECT_EQ(Ids(data_.DefaultStyleList(), &StyleData::ItemID),
              (std::vector<std::string>{"Style_Base_01", "Style_Cloth_01", "Style_Hair_01", "Style_Headwear_01",
                                        "Style_Earrings_01"}));
    EXPECT_EQ(data_.PartType2StylesDic().Get("Cloth").size(), 3u) << "grouped by the part type's name";
    EXPECT_TRUE(data_.PartDictionart().ContainsKey("Headwear"));
    EXPECT_EQ(Ids(data_.SectionFirstDataList(), &SectionData::SectionTitle),
              (std::vector<std::string>{"序章_序章", "第一章_初见成谜"}));
    EXPECT_EQ(data_.SectionTitleListDic().Get("第一章").size(), 3u);
    // Each daily mission in the fixture is of the Game type, so that one group has to be as large
    // as the whole dictionary.
    EXPECT_EQ(data_.dailyMissionGroupDictionary().Get(DailyMissionType::Game).size(),
              data_.dailyMissionDataDictionary().Count());
    EXPECT_EQ(data_.ChatSujectQuestionListDic().Count(), data_.SearchSujectDic().Count());
    EXPECT_EQ(data_.partID2touchPart().Get("Lead_Ear_L"), "Head") << "from a custom part";
    EXPECT_EQ(data_.partID2touchPart().Get("Cloth02_Body"), "Body") << "from a style's template parts";
}

// A path or a type that is inserted a second time makes insert report false, which shows up a
// table listed twice. PathOf has to lead from each root type back to the path in the same entry,
// and it throws for a type that is no table's root.
TEST(GameDataSet, EachTableIsListedOnceWithItsOwnRootRecord) {
    std::set<std::string> paths;
    std::set<const engine::TypeInfo*> types;
    for (const GameDataSet::Table& table : GameDataSet::Tables()) {
        EXPECT_TRUE(paths.insert(table.path).second) << table.path;
        EXPECT_TRUE(types.insert(table.type).second) << table.path;
        EXPECT_STREQ(GameDataSet::PathOf(*table.type), table.path);
    }
    EXPECT_STREQ(GameDataSet::PathOf<SectionContainer>(), "Common/SectionData");
    EXPECT_THROW(GameDataSet::PathOf<KPIConfig>(), engine::ArgumentError) << "a row, not a root record";
}

TEST_F(GameDataSetTest, TheShippedTablesLoadToo) {
    // The root is changed before the first Init, while dm_ has cached nothing, so the tables come
    // from the shipped assets and not from the fixture folder.
    resources_.SetRoot(QUILLAN_SOURCE_DIR "/assets");
    EXPECT_TRUE(Init()) << data_.LoadError();
    EXPECT_TRUE(data_.initialized());
    // A load can succeed and still log, as it does for an unknown cloth ID. Turning each captured
    // line into a failure holds the shipped tables to a stricter standard than Init does.
    for (const testsupport::LogLine& line : log_.Lines()) ADD_FAILURE() << line.text;
}

TEST_F(GameDataSetTest, LookupsFindTheSharedRows) {
    ASSERT_TRUE(Init());
    ASSERT_TRUE(data_.GetCurrencyItemData("Gold"));
    EXPECT_EQ(data_.GetCurrencyItemData("Gold")->CurrencyType(), CurrencyType::Gold);
    // These compare pointers, not contents. Both ways of asking must lead to the very same row, so
    // a lookup that returned an equal copy would fail.
    EXPECT_EQ(data_.GetAdvertisementItemData(AdCategory::FastLearn), data_.GetAdvertisementItemData("FastLearn"));
    EXPECT_EQ(data_.GetAdvertisementItemData("FastLearn")->RewardItems(), nullptr) << "an absent list stays absent";
    EXPECT_EQ(data_.GetStyleData("Style_Hair_02")->Type(), PartType::HairStyle);
    EXPECT_EQ(data_.GetSectionByID("S1_1"), data_.GetSectionData("第一章_曾是水蛇"));
    EXPECT_EQ(data_.GetNPCByType(ENPCType::Pet)->Type(), ENPCType::Pet);
    const GoOutData* work = data_.GetGoOutDataByType(GoOutType::Work);
    ASSERT_TRUE(work && work->Materials());
    EXPECT_EQ(work->Materials()->Count(), 0u) << "an empty list is present";
    EXPECT_EQ(data_.GetKPIConfig(KPIType::WatchVideoAdAmount)->Type(), KPIType::WatchVideoAdAmount);
    EXPECT_EQ(data_.GetDailyRewardData(1)->Day(), 1);
    EXPECT_EQ(data_.GetAchievementMissionData(101)->TargetValues()->GetValue(int64_t{2}), 50);
}

// Runs every lookup with a key that has no row and checks three things: the result is null, the
// log holds exactly the expected line or none at all, and the line has the expected severity. The
// ladder reward and ladder mission lookups log a plain message where the others that log give a
// warning.
TEST_F(GameDataSetTest, MissesReturnNoneWithTheirOwnLog) {
    ASSERT_TRUE(Init());
    log_.Clear();
    struct Case {
        const char* lookup;
        // The lookups return pointers to different row types. Returning const void* lets them
        // share one table, which is enough because only null is tested.
        std::function<const void*()> call;
        const char* line;  // nullptr: nothing logged
        engine::LogSeverity severity = engine::LogSeverity::Warning;
    };
    // The lambdas capture this string by reference, so it has to be declared before the cases and
    // outlive them.
    const std::string nope = "Nope";
    const Case cases[] = {
        {"GetStyleData", [&] { return data_.GetStyleData(nope); }, nullptr},
        {"GetCurrencyItemData", [&] { return data_.GetCurrencyItemData(nope); },
         "Warn|Vantor.Quillan.GameDataSet|Invalid itemID Nope"},
        {"GetShopItemData", [&] { return data_.GetShopItemData(nope); }, "Invalid ShopItem ID Nope"},
        {"GetCharacterItemData", [&] { return data_.GetCharacterItemData(nope); }, "Invalid itemID Nope"},
        {"GetFragmentItemData", [&] { return data_.GetFragmentItemData(nope); }, "Invalid itemID Nope"},
        {"GetKPIConfig", [&] { return data_.GetKPIConfig(KPIType::CollectRed); }, "Invalid kpi type CollectRed"},
        {"GetLevelChapterData", [&] { return data_.GetLevelChapterData(77); }, "Invalid page ID 77"},
        {"GetLevelData", [&] { return data_.GetLevelData(77); }, "Invalid level ID 77"},
        {"GetLeveData", [&] { return data_.GetLeveData(77); }, "Invalid levelID 77"},
        {"GetLevelTaskData", [&] { return data_.GetLevelTaskData(77); }, "Invalid levelID 77"},
        {"GetEndlessLevelData", [&] { return data_.GetEndlessLevelData(nope); }, "Invalid endless data ID Nope"},
        {"GetAdvertisementItemData(AdCategory)", [&] { return data_.GetAdvertisementItemData(AdCategory::None); },
         "Invalid AdCategory None"},
        {"GetAdvertisementItemData(text)", [&] { return data_.GetAdvertisementItemData(nope); }, "Invalid itemID Nope"},
        {"GetReviveItemData", [&] { return data_.GetReviveItemData(77); }, "Invalid itemID 77"},
        {"GetDailyRewardData", [&] { return data_.GetDailyRewardData(77); }, "Invalid day 77"},
        {"GetDailyMissionData", [&] { return data_.GetDailyMissionData(77); }, "Invalid mission ID 77"},
        {"GetAchievementMissionData", [&] { return data_.GetAchievementMissionData(77); }, "Invalid mission ID 77"},
        {"GetPlayerLevelData", [&] { return data_.GetPlayerLevelData(77); }, nullptr},
        {"GetPlayerMissionData", [&] { return data_.GetPlayerMissionData(77); }, nullptr},
        {"GetSectionData", [&] { return data_.GetSectionData(nope); }, nullptr},
        {"GetChapterData", [&] { return data_.GetChapterData(nope); }, nullptr},
        {"GetTouchData", [&] { return data_.GetTouchData(nope); }, nullptr},
        {"GetTouchPartData", [&] { return data_.GetTouchPartData(nope); }, nullptr},
        {"GetNPCByType", [&] { return data_.GetNPCByType(ENPCType::Both); }, nullptr},
        {"GetGoOutDataByType", [&] { return data_.GetGoOutDataByType(GoOutType::None); }, nullptr},
        {"GetSectionByID", [&] { return data_.GetSectionByID(nope); }, nullptr},
        {"GetLadderRewardData", [&] { return data_.GetLadderRewardData(nope); }, "Invalid item id Nope",
         engine::LogSeverity::Message},
        {"GetLadderGroupData", [&] { return data_.GetLadderGroupData(LadderTournamentGroup::Ace); }, nullptr},
        {"GetLadderMissionData", [&] { return data_.GetLadderMissionData(nope); }, "Invalid item id Nope",
         engine::LogSeverity::Message},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lookup);
        // Cleared for each case, so that a line left by one lookup cannot be counted for the next.
        log_.Clear();
        EXPECT_EQ(c.call(), nullptr);
        const std::vector<testsupport::LogLine> lines = log_.Lines();
        if (!c.line) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        // Stops the test if the count is wrong, because the lines below index the first entry.
        ASSERT_EQ(lines.size(), 1u);
        // A search within the text, not an exact match: some lines carry a level and logger
        // prefix, and most cases leave it out.
        EXPECT_NE(lines[0].text.find(c.line), std::string::npos) << lines[0].text;
        EXPECT_EQ(lines[0].severity, c.severity);
    }
    // The engine's own warnings carry no logger prefix.
    log_.Clear();
    data_.GetLeveData(77);
    EXPECT_EQ(log_.Lines().at(0).text, "Invalid levelID 77");
}

// Init is deliberately not called. An unknown style id gives null in silence once the wardrobe is
// loaded, while asking an empty wardrobe also logs an error, so the log tells the two situations
// apart.
TEST_F(GameDataSetTest, StylesAskedForBeforeTheWardrobeIsLoaded) {
    EXPECT_EQ(data_.GetStyleData("Style_Hair_01"), nullptr);
    EXPECT_EQ(log_.Count("Error|Vantor.Quillan.GameDataSet|StyleDictionart no data!"), 1u);
}

// Repeated ids do not stop the load for the tables used here, but which row is kept depends on the
// dictionary. Code that relies on one rule would pick the wrong row if a dictionary were switched
// to the other, so each rule is fixed by rows that share an id and differ in another member.
TEST_F(GameDataSetTest, FirstAndLastWinsWithAnIdListedTwice) {
    Override<AnimationContainer>("Common/AnimationData", R"({"animations": [
        {"Name": "Smile", "TriggerName": "Old"}, {"Name": "Wave", "TriggerName": "Hi"}, {"Name": "Smile", "TriggerName": "New"}]})");
    Override<NPCContainer>("Common/NPCData", R"({"NPCs": [
        {"Id": 1, "Type": "Lead", "Name": "Twin", "Icon": "First"}, {"Id": 2, "Type": "Lead", "Name": "Twin", "Icon": "Second"}]})");
    Override<BgCharacterContainer>("Common/BgCharacterData", R"({
        "BgCharacterTypes": [{"CharacterType": "Yao", "Index": 2}, {"CharacterType": "Shen", "Index": 0}, {"CharacterType": "Gui", "Index": 1}],
        "BgCharacters": [{"ItemID": "Fox", "Name": "Old", "CharacterType": "Yao"}, {"ItemID": "Fox", "Name": "New", "CharacterType": "Yao"}]})");
    Override<NPCNoteContainer>("Common/NPCNoteData", R"({"NPCNotes": [
        {"NpcNoteId": "N1", "Content": "First", "UnlockSection": "S", "Index": 4},
        {"NpcNoteId": "N2", "Content": "Other", "UnlockSection": "S", "Index": 1},
        {"NpcNoteId": "N1", "Content": "Second", "UnlockSection": "S", "Index": 0}]})");
    Override<CustomChatContainer>("Common/CustomChatData", R"({
        "ChatSujects": [{"ChatSubject": "Life"}],
        "SearchWords": [{"Id": "W1", "SearchStr": "rain", "DefaultSearch": "weather"},
                        {"Id": "W2", "SearchStr": "rain", "DefaultSearch": ""},
                        {"Id": "W3", "SearchStr": "sun", "DefaultSearch": "weather"}],
        "CustomChats": [{"Id": "C1", "SearchId": "S", "AnswerType": "FirstAnswer"},
                        {"Id": "C2", "SearchId": "S", "AnswerType": "CommonAnswer"},
                        {"Id": "C3", "SearchId": "S", "AnswerType": 5}],
        "Questions": [{"QuestionId": "Q", "ChatSubject": "Life", "Content": "First"},
                      {"QuestionId": "Q", "ChatSubject": "Life", "Content": "Second"}],
        "Ansowers": [{"AnsowerId": "A", "QuestionId": "Q", "Title": "First"},
                     {"AnsowerId": "A", "QuestionId": "Q", "Title": "Second"}]})");
    ASSERT_TRUE(Init()) << data_.LoadError();

    // Last wins, and the replaced key keeps its first position.
    EXPECT_EQ(data_.AnimationDic().Get("Smile")->TriggerName(), "New");
    EXPECT_EQ(data_.AnimationDic().begin()->key, "Smile");
    // The same two rows give different answers by route. The dictionary by name ends on the second
    // Twin, the search by type returns the first Lead, and the plain list keeps both.
    EXPECT_EQ(data_.NPCDataNameDic().Get("Twin")->Icon(), "Second");
    EXPECT_EQ(data_.GetNPCByType(ENPCType::Lead)->Icon(), "First") << "the first of the type in table order";
    EXPECT_EQ(data_.NPCDataList().size(), 2u);
    EXPECT_EQ(data_.BgCharacterDic().Get("Fox")->Name(), "New");
    // The grouping by type still lists both Fox rows, although the dictionary by id kept only the
    // later one.
    EXPECT_EQ(data_.BgCharacterListDic().Get(ECharacterType::Yao).size(), 2u);
    std::vector<ECharacterType> types;
    for (const BgCharacterTypeData* type : data_.BgCharacterTypeList()) types.push_back(type->CharacterType());
    // The types are ordered by Index and not by their place in the table: Shen has 0, Gui 1 and
    // Yao 2, while the table lists Yao first.
    EXPECT_EQ(types, (std::vector<ECharacterType>{ECharacterType::Shen, ECharacterType::Gui, ECharacterType::Yao}));
    EXPECT_EQ(data_.SearchDic().Get("rain")->Id(), "W2");
    // W1 and W3 both name "weather" and the later one stays. W2 has an empty default, so it adds
    // no entry and the count is 1.
    EXPECT_EQ(data_.DefaultSearchDic().Get("weather")->Id(), "W3");
    EXPECT_EQ(data_.DefaultSearchDic().Count(), 1u) << "an empty default is no key";

    // First wins.
    EXPECT_EQ(data_.NpcNoteId2DataDic().Get("N1")->Content(), "First");
    // By Index the order is 0, 1, 4, which gives Second, Other, First. Both N1 notes appear,
    // although the dictionary above holds only the first of them.
    EXPECT_EQ(Ids(data_.Section2NPCNoteListDic().Get("S"), &NPCNoteData::Content),
              (std::vector<std::string>{"Second", "Other", "First"}))
        << "every note is listed, by Index";
    EXPECT_EQ(data_.ChatSujectQuestionDic().Get("Q")->Content(), "First");
    // The list of question ids is not reduced to distinct values, so a repeated question appears
    // twice here while the dictionary has it once.
    EXPECT_EQ(data_.ChatSujectQuestionListDic().Get(EChatSubject::Life), (std::vector<std::string>{"Q", "Q"}));
    EXPECT_EQ(data_.ChatSubjectAnsowerDic().Get("A")->Title(), "First");
    EXPECT_EQ(data_.AnsowerDataListDic().Get("Q").size(), 2u);

    // An answer type outside the two is in neither grouping.
    EXPECT_EQ(Ids(data_.FirstSearchChatDic().Get("S"), &CustomChatData::Id), (std::vector<std::string>{"C1"}));
    EXPECT_EQ(Ids(data_.CommonSearchChatDic().Get("S"), &CustomChatData::Id), (std::vector<std::string>{"C2"}));
}

// The rows are given out of order on purpose, so that an expected order can only come from
// sorting. Where table order is what counts, the expected result differs from the sorted one.
TEST_F(GameDataSetTest, GroupingsAreSortedWhereTheTablesSaySo) {
    Override<SectionContainer>("Common/SectionData", R"({
        "Chapters": [{"ChapterTitle": "One", "ChapterIndex": 1}, {"ChapterTitle": "Zero", "ChapterIndex": 0}],
        "Sections": [{"SectionTitle": "One_2", "SectionID": "S12", "ChapterTitle": "One", "ChapterIndex": 1, "SectionIndex": 2},
                     {"SectionTitle": "One_1", "SectionID": "S11", "ChapterTitle": "One", "ChapterIndex": 1, "SectionIndex": 1},
                     {"SectionTitle": "Zero_0", "SectionID": "S11", "ChapterTitle": "Zero", "ChapterIndex": 0, "SectionIndex": 0}],
        "CDTimeChats": [], "BgInfoChats": [{"Id": "B2", "SectionTitle": "One_1", "Index": 2}, {"Id": "B1", "SectionTitle": "One_1", "Index": 1}],
        "PetTouchPetChats": []})");
    Override<GiftContainer>(
        "Common/GiftData",
        R"({"Gifts": [{"ItemID": "C", "Index": 3}, {"ItemID": "A", "Index": 1}, {"ItemID": "B", "Index": 2}]})");
    Override<BookContainer>("Common/BookData", R"({"Subjects": [], "Books": [], "LearningChats": [
        {"BookId": "Poems", "Level": 2, "LevelChats": [{"Title": "L2b", "Index": 1}, {"Title": "L2a", "Index": 0}]},
        {"BookId": "Poems", "Level": 1, "LevelChats": []}]})");
    ASSERT_TRUE(Init()) << data_.LoadError();

    EXPECT_EQ(Ids(data_.SectionTitleListDic().Get("One"), &SectionData::SectionTitle),
              (std::vector<std::string>{"One_1", "One_2"}));
    // One_2 stands for its chapter because it comes first in the table, although its SectionIndex
    // is 2 and One_1 has 1. The first row therefore has to be taken from table order and not from
    // the sorted section list. The chapters are then ordered by index, which puts Zero before One.
    EXPECT_EQ(Ids(data_.SectionFirstDataList(), &SectionData::SectionTitle),
              (std::vector<std::string>{"Zero_0", "One_2"}))
        << "the first row of each chapter in table order, the chapters by ChapterIndex";
    // One_1 and Zero_0 share the id S11. Table order decides, so One_1 is found even though Zero_0
    // belongs to the earlier chapter.
    EXPECT_EQ(data_.GetSectionByID("S11")->SectionTitle(), "One_1") << "the first with the id";
    EXPECT_EQ(Ids(data_.Title2BgInfoChatDic().Get("One_1"), &BgInfoChatData::Id),
              (std::vector<std::string>{"B1", "B2"}));
    EXPECT_TRUE(data_.PetTouchPetChatDataList().empty());
    EXPECT_EQ(data_.PetTouchPetChatDic().Count(), 0u);
    EXPECT_TRUE(data_.NPCTrackChatDataList().empty()) << "an absent optional list counts as empty";

    std::vector<std::string> gifts;
    for (const auto& [id, gift] : data_.GiftDictionart()) gifts.push_back(id);
    EXPECT_EQ(gifts, (std::vector<std::string>{"A", "B", "C"}));
    // Loading the table again shows the list inside the container already in order: the rows were
    // C, A, B in the text. Anyone else who takes this container from the data manager sees the
    // sorted order too.
    EXPECT_EQ(dm_.Load<GiftContainer>("Common/GiftData")->Gifts()->At(0).As<GiftData*>()->ItemID(), "A")
        << "sorted in place";

    const std::vector<const LearningChatData*>& poems = data_.BookLearnChatDic().Get("Poems");
    ASSERT_EQ(poems.size(), 2u);
    // Two levels of sorting are checked. The entries of a book are ordered by Level, so the second
    // one in the text comes first, and the chats inside an entry are ordered by Index, which puts
    // L2a before L2b.
    EXPECT_EQ(poems[0]->Level(), 1);
    EXPECT_EQ(poems[1]->LevelChats()->At(0).As<LearnLevelChat*>()->Title(), "L2a");
}

// Follows identifiers into the touch-part map from each source: an area's own names, the template
// parts of its styles, and its custom part groups. Areas are taken in table order and an
// identifier stays with the first that claims it, so Shared remains Head although Body lists it
// both directly and through Arms.
TEST_F(GameDataSetTest, TheTouchPartMapAndTheDressUpMap) {
    Override<TouchChatContainer>("Common/TouchChatData", R"({
        "Parts": [{"PartName": "Head", "TouchPartNames": ["Shared", "HeadOnly"], "ClothIDs": ["Missing", "Style_Hair_01", "AlsoMissing"],
                   "ModelNames": ["HatModel"]},
                  {"PartName": "Body", "CustomParts": ["Arms", "NoSuchGroup"], "TouchPartNames": ["Shared", "BodyOnly"],
                   "ModelNames": ["CoatModel"]},
                  {"PartName": "Head", "TouchPartNames": ["LaterHead"]}],
        "CustomTouchParts": [{"CustomPart": "Arms", "CustomTouchParts": ["Arm_L", "Shared"]}, {"CustomPart": "Arms", "CustomTouchParts": ["Nope"]}],
        "TouchChats": [], "SwipeChats": [], "GoOutStorys": []})");
    ASSERT_TRUE(Init()) << data_.LoadError();
    // An unknown cloth ID is logged once and passed over. The load goes on, and the valid style
    // between the two unknown ones is still mapped.
    EXPECT_EQ(log_.Count("Not found ClothId:[Missing] in ClothData"), 1u);
    EXPECT_EQ(log_.Count("Not found ClothId:[AlsoMissing] in ClothData"), 1u);

    const auto& map = data_.partID2touchPart();
    EXPECT_EQ(map.Get("Shared"), "Head") << "the first area keeps an identifier";
    EXPECT_EQ(map.Get("Hair01_Front"), "Head") << "the other style ids still map";
    EXPECT_EQ(map.Get("Arm_L"), "Body");
    EXPECT_FALSE(map.ContainsKey("LaterHead")) << "a second area of the same name is skipped";
    EXPECT_FALSE(map.ContainsKey("Nope")) << "the first custom part of a name wins";

    FakeDressUpMap dressUp;
    // HeadOnly is listed for a Body model as well as among Head's own names, so the result shows
    // which source is asked first. Button is in no table and can only be found through the coat.
    dressUp.worn["CoatModel"] = {"Button", "HeadOnly"};
    EXPECT_EQ(data_.GetTouchPartData("Button"), nullptr) << "no dress-up map installed: empty";
    data_.SetDressUpMap(&dressUp);
    EXPECT_EQ(data_.GetTouchPartData("HeadOnly")->PartName(), "Head") << "the touch-part map comes first";
    EXPECT_EQ(data_.GetTouchPartData("Button")->PartName(), "Body") << "a drawable of a worn model";
    EXPECT_EQ(data_.GetTouchPartData("Zipper"), nullptr);
    // data_ belongs to the fixture and outlives this local map, so the pointer is taken out before
    // dressUp is destroyed.
    data_.SetDressUpMap(nullptr);
}

// Unlike the dictionaries where the first or last row wins, this one treats a repeated key as an
// error that ends the whole load. Gold and Diamond go in, the second Gold stops it, and so two
// rows remain. What was filled up to that point stays readable, which means callers have to check
// initialized() and not whether a dictionary has rows.
TEST_F(GameDataSetTest, ADuplicateCurrencyIdStopsTheLoadBeforeTheCharacterTable) {
    Override<CurrencyItemContainer>("Common/CurrencyItems", R"({"CurrencyItems": [
        {"ItemType": "Currency", "ItemID": "Gold"}, {"ItemType": "Currency", "ItemID": "Diamond"}, {"ItemType": "Currency", "ItemID": "Gold"}]})");
    EXPECT_FALSE(Init());
    EXPECT_FALSE(data_.initialized());
    EXPECT_EQ(data_.LoadError(),
              "Static tables stopped at Common/CurrencyItems: duplicate key Gold in currencyItemDataDictionary");
    EXPECT_EQ(log_.Count("Error|Vantor.Quillan.GameDataSet|" + data_.LoadError()), 1u);
    EXPECT_EQ(data_.kpiConfigDictionary().Count(), 4u) << "the table before stays filled";
    EXPECT_EQ(data_.currencyItemDataDictionary().Count(), 2u) << "the rows before the duplicate";
    EXPECT_FALSE(dm_.IsCached("Common/CharacterItems")) << "the next table is never read";
    EXPECT_EQ(data_.characterItemDataDictionary().Count(), 0u);

    // A later Init starts over.
    Override<CurrencyItemContainer>("Common/CurrencyItems",
                                    R"({"CurrencyItems": [{"ItemType": "Currency", "ItemID": "Gold"}]})");
    // The failed Init did not count as done, so this call loads again. A count of 1 shows that the
    // two rows left from the first attempt were dropped before filling.
    EXPECT_TRUE(Init()) << data_.LoadError();
    EXPECT_EQ(data_.currencyItemDataDictionary().Count(), 1u);
}

// The first load fails late, at the notes, after the 13 styles are in. The second fails early, at
// the currency items. Unless Init empties every table before it starts, the styles of the first
// attempt would still be there and would look like part of the second.
TEST_F(GameDataSetTest, ALoadThatStopsSoonerThanTheLastOneLeavesTheLaterTablesEmpty) {
    Override<NPCNoteContainer>("Common/NPCNoteData", R"({"NPCNotes": [{"Content": "no id"}]})");
    ASSERT_FALSE(Init());
    ASSERT_EQ(data_.StoppedAt(), "Common/NPCNoteData");
    ASSERT_EQ(data_.StyleDictionart().Count(), 13u);

    Override<CurrencyItemContainer>("Common/CurrencyItems", R"({"CurrencyItems": [
        {"ItemType": "Currency", "ItemID": "Gold"}, {"ItemType": "Currency", "ItemID": "Gold"}]})");
    EXPECT_FALSE(Init());
    EXPECT_EQ(data_.StoppedAt(), "Common/CurrencyItems");
    EXPECT_EQ(data_.kpiConfigDictionary().Count(), 4u);
    EXPECT_EQ(data_.currencyItemDataDictionary().Count(), 1u);
    EXPECT_EQ(data_.StyleDictionart().Count(), 0u) << "nothing left from the load before";
    EXPECT_TRUE(data_.NPCDataList().empty());
    EXPECT_EQ(data_.GetNPCByType(ENPCType::Lead), nullptr);
    log_.Clear();
    EXPECT_EQ(data_.GetStyleData("Style_Hair_01"), nullptr);
    EXPECT_EQ(log_.Count("StyleDictionart no data!"), 1u) << "the wardrobe was not reached";
}

TEST(GameDataSet, ATableThatCannotBeReadIsAReportedFailure) {
    struct Case {
        const char* table;
        const char* content;  // nullptr: the file is removed
        const char* reason;
        // The table's place in the load order, counted from 1. It decides below whether the
        // wardrobe was already filled when the load stopped.
        size_t number;
    };
    const Case cases[] = {
        {"GiftData", R"({"Gifts": [{"ItemID": "Shell", )", "the table could not be loaded", 19},
        {"NPCNoteData", nullptr, "the table could not be loaded", 28},
        {"BookData", R"({"Subjects": [], "Books": [], "LearningChats": [{"BookId": "B"}]})",
         "the list LevelChats is missing", 16},
        {"DailyChatData", R"({"GreetChats": []})", "the list WeatherChats is missing", 25},
        {"SectionData", R"({"Chapters": [{"Id": "1"}], "Sections": []})", "a row has no ChapterTitle", 18},
        {"KPIConfig", R"({"Configs": [{"Type": "Score"}, {"Type": "Score"}]})",
         "duplicate key Score in kpiConfigDictionary", 1},
        {"ClothespressData", R"({"Parts": [{"Type": "Cloth"}, {"Type": "Cloth"}], "Styles": []})",
         "duplicate key Cloth in PartDictionart", 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        testsupport::TempFolder folder;
        // Every case changes its own full copy of the fixture, so the shared files stay as they
        // are and only one table is at fault each time.
        std::filesystem::copy(kFixtureRoot, folder.Path(), std::filesystem::copy_options::recursive);
        const std::string file = std::string("Data/Common/") + c.table + ".json";
        // Read before the file is overwritten or removed, so that the case that mends its table
        // can put the text back.
        const std::string original = folder.ReadFile(file);
        if (c.content) {
            folder.WriteFile(file, c.content);
        } else {
            std::filesystem::remove(folder / file);
        }
        testsupport::CapturingLogSink log;
        engine::Resources resources(engine::PosixFileSystem::Shared(), folder.Path());
        DataManager dm(DataManager::FileFormat::Json, &resources);
        GameDataSet data;
        EXPECT_FALSE(data.Init(dm));
        EXPECT_FALSE(data.initialized());
        EXPECT_EQ(data.LoadError(), std::string("Static tables stopped at Common/") + c.table + ": " + c.reason);
        EXPECT_EQ(data.StoppedAt(), std::string("Common/") + c.table);
        EXPECT_EQ(log.Count(data.LoadError()), 1u);
        // The wardrobe is table 15. Books at 16 stop after it, leaving 13 styles, and the KPI
        // table at 1 stops before it, leaving none. The wardrobe's own case also leaves none,
        // because its repeated key is among the parts.
        EXPECT_EQ(data.StyleDictionart().Count(), c.number > 15 ? 13u : 0u);
        EXPECT_EQ(data.NpcNoteId2DataDic().Count(), 0u) << "the tables after it stay unset";

        // Malformed text is not cached: once mended, the next Init loads everything.
        if (c.content && c.number == 19) {
            folder.WriteFile(file, original);
            // The same data set and data manager are used again, so success here shows that
            // neither holds on to the failure.
            EXPECT_TRUE(data.Init(dm)) << data.LoadError();
        }
    }
}

}  // namespace
}  // namespace Vantor::Quillan
