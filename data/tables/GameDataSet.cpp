#include "data/tables/GameDataSet.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Value.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "framework/log/EngineLogger.h"

namespace Vantor::Quillan {

namespace {

constexpr EngineLogger logger{"Vantor.Quillan.GameDataSet"};

constexpr std::array<const char*, GameDataSet::kTableCount> kTablePaths = {
    "Common/KPIConfig",
    "Common/CurrencyItems",
    "Common/CharacterItems",
    "Common/Level",
    "Common/FragmentItems",
    "Common/EndlessData",
    "Common/AdvertisementData",
    "Common/ShopItems",
    "Common/ReviveItemData",
    "Common/DailyRewardData",
    "Common/MissionData",
    "Common/PlayerLevelData",
    "Common/WeatherAndDateEventData",
    "Common/QueryData",
    "Common/ClothespressData",
    "Common/BookData",
    "Common/WelfareData",
    "Common/SectionData",
    "Common/GiftData",
    "Common/AlbumData",
    "Common/TravelData",
    "Common/TouchChatData",
    "Common/AnimationData",
    "Common/NPCData",
    "Common/DailyChatData",
    "Common/CustomChatData",
    "Common/BgCharacterData",
    "Common/NPCNoteData",
};

// Stops the load at the table being read; thrown and caught inside LoadData only.
class LoadStopped : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class Row>
using RowList = engine::List<std::shared_ptr<Row>>;

// The enumerator's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    const engine::Value boxed(value);
    const std::string_view name = boxed.GetIf<engine::EnumValue>()->Name();
    return name.empty() ? std::to_string(static_cast<int64_t>(value)) : std::string(name);
}

std::string KeyText(const std::string& key) { return key; }
std::string KeyText(int32_t key) { return std::to_string(key); }
template <class E>
    requires std::is_enum_v<E>
std::string KeyText(E key) {
    return EnumName(key);
}

// The rows of a list, for one pass; an absent list, or an empty item, stops the load.
template <class Row>
std::vector<Row*> RequiredRows(RowList<Row>* list, std::string_view listName) {
    if (!list) throw LoadStopped(engine::Format("the list {0} is missing", listName));
    std::vector<Row*> rows;
    rows.reserve(list->Count());
    for (const std::shared_ptr<Row>& row : *list) {
        if (!row) throw LoadStopped(engine::Format("the list {0} has an empty row", listName));
        rows.push_back(row.get());
    }
    return rows;
}

// The same for a list that may be absent, which reads as empty.
template <class Row>
std::vector<Row*> OptionalRows(RowList<Row>* list, std::string_view listName) {
    return list ? RequiredRows(list, listName) : std::vector<Row*>();
}

// A text key member, which every row of its table must have.
const std::string& Key(const std::optional<std::string>& key, std::string_view member) {
    if (!key) throw LoadStopped(engine::Format("a row has no {0}", member));
    return *key;
}

template <class K, class Row>
void AddUnique(GameDataSet::Index<K, Row>& index, const K& key, const Row* row, std::string_view indexName) {
    if (index.ContainsKey(key)) throw LoadStopped(engine::Format("duplicate key {0} in {1}", KeyText(key), indexName));
    index.Add(key, row);
}

template <class K, class Row>
void AddFirstWins(GameDataSet::Index<K, Row>& index, const K& key, const Row* row) {
    if (!index.ContainsKey(key)) index.Add(key, row);
}

template <class K, class V>
void Append(engine::Dictionary<K, std::vector<V>>& groups, const K& key, V item) {
    if (std::vector<V>* list = groups.Find(key)) {
        list->push_back(std::move(item));
    } else {
        groups.Add(key, std::vector<V>{std::move(item)});
    }
}

// Ascending by a 32-bit member, over a list of row pointers.
template <class Rows, class Member>
void SortBy(Rows& rows, Member member) {
    std::stable_sort(rows.begin(), rows.end(), [member](const auto& a, const auto& b) {
        return std::invoke(member, *a) < std::invoke(member, *b);
    });
}

template <class K, class Row, class Member>
void SortEach(GameDataSet::Groups<K, Row>& groups, Member member) {
    std::vector<K> keys;
    keys.reserve(groups.Count());
    for (const auto& entry : groups) keys.push_back(entry.key);
    for (const K& key : keys) SortBy(*groups.Find(key), member);
}

template <class Row>
void Copy(GameDataSet::Rows<Row>& target, const std::vector<Row*>& rows) {
    target.assign(rows.begin(), rows.end());
}

}  // namespace

// Fills the indexes of one table at a time, in load order. Each step asks the loader for its
// container, stops when there is none, clears its table's indexes and fills them.
class GameDataSet::Loader {
public:
    Loader(GameDataSet& set, DataManager& dm) : set_(set), dm_(dm) {}

    void Run() {
        Kpi();
        CurrencyItems();
        CharacterItems();
        Levels();
        FragmentItems();
        Endless();
        Advertisements();
        Shop();
        Revive();
        DailyRewards();
        Missions();
        PlayerLevels();
        WeatherAndDateEvents();
        Queries();
        Wardrobe();
        Books();
        Welfare();
        Sections();
        Gifts();
        Albums();
        Travel();
        Touch();
        Animations();
        Npcs();
        DailyChats();
        CustomChats();
        BgCharacters();
        NpcNotes();
    }

    const char* CurrentTable() const { return current_ == 0 ? "" : kTablePaths[current_ - 1]; }

private:
    template <class C>
    C& Open(size_t number) {
        current_ = number;
        assert(&C::StaticType() == TableTypes()[number - 1]);
        std::shared_ptr<C> container = dm_.Load<C>(kTablePaths[number - 1]);
        if (!container) throw LoadStopped("the table could not be loaded");
        set_.tables_[number - 1] = container;
        set_.tableStarted_[number - 1] = true;
        return *container;
    }

    void Kpi() {
        KPIContainer& table = Open<KPIContainer>(1);
        set_.kpiConfigDictionary_.Clear();
        for (const KPIConfig* row : RequiredRows(table.Configs(), "Configs")) {
            AddUnique(set_.kpiConfigDictionary_, row->Type(), row, "kpiConfigDictionary");
        }
    }

    void CurrencyItems() {
        CurrencyItemContainer& table = Open<CurrencyItemContainer>(2);
        set_.currencyItemDataDictionary_.Clear();
        for (const CurrencyItemData* row : RequiredRows(table.CurrencyItems(), "CurrencyItems")) {
            AddUnique(set_.currencyItemDataDictionary_, Key(row->ItemID(), "ItemID"), row,
                      "currencyItemDataDictionary");
        }
    }

    void CharacterItems() {
        CharacterItemContainer& table = Open<CharacterItemContainer>(3);
        set_.characterItemDataDictionary_.Clear();
        for (const CharacterItemData* row : RequiredRows(table.CharacterItems(), "CharacterItems")) {
            AddUnique(set_.characterItemDataDictionary_, Key(row->ItemID(), "ItemID"), row,
                      "characterItemDataDictionary");
        }
    }

    void Levels() {
        LevelContainer& table = Open<LevelContainer>(4);
        set_.levelChapterDataDictionary_.Clear();
        set_.levelDataDictionary_.Clear();
        set_.levelTaskDic_.Clear();
        for (const LevelChapterData* row : RequiredRows(table.LevelChapterList(), "LevelChapterList")) {
            AddUnique(set_.levelChapterDataDictionary_, row->ChapterID(), row, "levelChapterDataDictionary");
        }
        for (const LevelData* row : RequiredRows(table.LevelList(), "LevelList")) {
            AddUnique(set_.levelDataDictionary_, row->LevelID(), row, "levelDataDictionary");
        }
        for (const LevelTaskData* row : RequiredRows(table.LevelTaskList(), "LevelTaskList")) {
            AddUnique(set_.levelTaskDic_, row->TaskID(), row, "levelTaskDic");
        }
    }

    void FragmentItems() {
        FragmentItemContainer& table = Open<FragmentItemContainer>(5);
        set_.fragmentItemDataDictionary_.Clear();
        for (const FragmentItemData* row : RequiredRows(table.FragmentItems(), "FragmentItems")) {
            AddUnique(set_.fragmentItemDataDictionary_, Key(row->ItemID(), "ItemID"), row,
                      "fragmentItemDataDictionary");
        }
    }

    void Endless() {
        EndlessDataContainer& table = Open<EndlessDataContainer>(6);
        set_.endlessLevelDataDictionary_.Clear();
        for (const EndlessLevelData* row : RequiredRows(table.LevelDataItems(), "LevelDataItems")) {
            AddUnique(set_.endlessLevelDataDictionary_, Key(row->ItemID(), "ItemID"), row,
                      "endlessLevelDataDictionary");
        }
    }

    void Advertisements() {
        AdvertisementContainer& table = Open<AdvertisementContainer>(7);
        set_.advertisementItemDictionary_.Clear();
        set_.advertisementItemCategoryDictionary_.Clear();
        for (const AdvertisementItem* row : RequiredRows(table.AdvertisementItems(), "AdvertisementItems")) {
            AddUnique(set_.advertisementItemDictionary_, Key(row->ItemID(), "ItemID"), row,
                      "advertisementItemDictionary");
            AddUnique(set_.advertisementItemCategoryDictionary_, row->Category(), row,
                      "advertisementItemCategoryDictionary");
        }
    }

    void Shop() {
        ShopItemContainer& table = Open<ShopItemContainer>(8);
        set_.shopItemDataDictionary_.Clear();
        for (const ShopItemData* row : RequiredRows(table.ShopItems(), "ShopItems")) {
            AddUnique(set_.shopItemDataDictionary_, Key(row->ProductID(), "ProductID"), row, "shopItemDataDictionary");
        }
    }

    void Revive() {
        ReviveItemContainer& table = Open<ReviveItemContainer>(9);
        set_.reviveItemDataDictionary_.Clear();
        for (const ReviveItemData* row : RequiredRows(table.ReviveItems(), "ReviveItems")) {
            AddUnique(set_.reviveItemDataDictionary_, row->ItemID(), row, "reviveItemDataDictionary");
        }
    }

    void DailyRewards() {
        DailyRewardContainer& table = Open<DailyRewardContainer>(10);
        set_.dailyRewardDataDictionary_.Clear();
        for (const DailyRewardData* row : RequiredRows(table.DailyRewards(), "DailyRewards")) {
            AddUnique(set_.dailyRewardDataDictionary_, row->Day(), row, "dailyRewardDataDictionary");
        }
    }

    void Missions() {
        MissionContainer& table = Open<MissionContainer>(11);
        set_.dailyMissionDataDictionary_.Clear();
        set_.achievementMissionDataDictionary_.Clear();
        set_.dailyMissionGroupDictionary_.Clear();
        const std::vector<DailyMissionData*> daily = RequiredRows(table.DailyMissions(), "DailyMissions");
        for (const DailyMissionData* row : daily) {
            AddUnique(set_.dailyMissionDataDictionary_, row->MissionID(), row, "dailyMissionDataDictionary");
        }
        for (const AchievementMissionData* row : RequiredRows(table.AchievementMissions(), "AchievementMissions")) {
            AddUnique(set_.achievementMissionDataDictionary_, row->MissionID(), row,
                      "achievementMissionDataDictionary");
        }
        for (const DailyMissionData* row : daily) Append(set_.dailyMissionGroupDictionary_, row->MissionType(), row);
    }

    void PlayerLevels() {
        PlayerLevelDataContainer& table = Open<PlayerLevelDataContainer>(12);
        set_.playerLevelDictionary_.Clear();
        set_.playerMissionDictionary_.Clear();
        for (const PlayerLevelData* row : RequiredRows(table.PlayerLevels(), "PlayerLevels")) {
            AddUnique(set_.playerLevelDictionary_, row->Level(), row, "playerLevelDictionary");
        }
        for (const PlayerMissionData* row : RequiredRows(table.PlayerMissions(), "PlayerMissions")) {
            AddUnique(set_.playerMissionDictionary_, row->MissionID(), row, "playerMissionDictionary");
        }
    }

    void WeatherAndDateEvents() {
        WeatherAndDateEventDataContainer& table = Open<WeatherAndDateEventDataContainer>(13);
        set_.weatherOrDateEventDictionary_.Clear();
        for (const WeatherAndDateEventData* row :
             RequiredRows(table.WeatherAndDateEventDatas(), "WeatherAndDateEventDatas")) {
            AddUnique(set_.weatherOrDateEventDictionary_, Key(row->WeatherOrDate(), "WeatherOrDate"), row,
                      "weatherOrDateEventDictionary");
        }
    }

    void Queries() {
        QueryItemContainer& table = Open<QueryItemContainer>(14);
        set_.QueryItemDictionary_.Clear();
        for (const QueryData* row : RequiredRows(table.QueryDatas(), "QueryDatas")) {
            AddUnique(set_.QueryItemDictionary_, Key(row->Name(), "Name"), row, "QueryItemDictionary");
        }
    }

    void Wardrobe() {
        ClothespressContainer& table = Open<ClothespressContainer>(15);
        set_.PartDictionart_.Clear();
        set_.StyleDictionart_.Clear();
        set_.PartType2StylesDic_.Clear();
        set_.DefaultStyleList_.clear();
        for (const PartData* row : RequiredRows(table.Parts(), "Parts")) {
            AddUnique(set_.PartDictionart_, EnumName(row->Type()), row, "PartDictionart");
        }
        for (const StyleData* row : RequiredRows(table.Styles(), "Styles")) {
            AddUnique(set_.StyleDictionart_, Key(row->ItemID(), "ItemID"), row, "StyleDictionart");
            Append(set_.PartType2StylesDic_, EnumName(row->Type()), row);
            if (row->IsDefault()) set_.DefaultStyleList_.push_back(row);
        }
    }

    void Books() {
        BookContainer& table = Open<BookContainer>(16);
        set_.SubjectDictionart_.Clear();
        set_.BookDictionart_.Clear();
        set_.Subject2BookListDic_.Clear();
        set_.NoLearnTimeChatList_.clear();
        set_.BookLearnChatDic_.Clear();
        set_.CDTimeLearnChatList_.clear();
        for (const SubjectData* row : RequiredRows(table.Subjects(), "Subjects")) {
            AddUnique(set_.SubjectDictionart_, Key(row->SubjectName(), "SubjectName"), row, "SubjectDictionart");
        }
        for (const BookData* row : RequiredRows(table.Books(), "Books")) {
            AddUnique(set_.BookDictionart_, Key(row->BookId(), "BookId"), row, "BookDictionart");
            Append(set_.Subject2BookListDic_, row->SubjectType(), row);
        }
        Copy(set_.NoLearnTimeChatList_, OptionalRows(table.NoLearnTimeChats(), "NoLearnTimeChats"));
        for (LearningChatData* row : RequiredRows(table.LearningChats(), "LearningChats")) {
            RowList<LearnLevelChat>* levelChats = row->LevelChats();
            RequiredRows(levelChats, "LevelChats");
            SortBy(*levelChats, &LearnLevelChat::Index);
            Append(set_.BookLearnChatDic_, Key(row->BookId(), "BookId"), static_cast<const LearningChatData*>(row));
        }
        SortEach(set_.BookLearnChatDic_, &LearningChatData::Level);
        Copy(set_.CDTimeLearnChatList_, OptionalRows(table.CDTimeLearnChats(), "CDTimeLearnChats"));
    }

    void Welfare() {
        WelfareContainer& table = Open<WelfareContainer>(17);
        set_.WelfareDictionart_.Clear();
        for (const WelfareData* row : RequiredRows(table.Welfares(), "Welfares")) {
            AddUnique(set_.WelfareDictionart_, row->Id(), row, "WelfareDictionart");
        }
    }

    void Sections() {
        SectionContainer& table = Open<SectionContainer>(18);
        set_.ChapterDataDic_.Clear();
        set_.SectionDataDic_.Clear();
        set_.SectionTitleListDic_.Clear();
        set_.SectionFirstDataList_.clear();
        set_.CDTimeChatDataList_.clear();
        set_.BgInfoChatDataList_.clear();
        set_.Title2BgInfoChatDic_.Clear();
        set_.NPCTrackChatDataList_.clear();
        set_.PetTouchLeadChatDataList_.clear();
        set_.PetTouchPetChatDataList_.clear();
        set_.PetTouchPetChatDic_.Clear();
        set_.sectionById_.Clear();
        for (const ChapterData* row : RequiredRows(table.Chapters(), "Chapters")) {
            AddUnique(set_.ChapterDataDic_, Key(row->ChapterTitle(), "ChapterTitle"), row, "ChapterDataDic");
        }
        for (const SectionData* row : RequiredRows(table.Sections(), "Sections")) {
            AddUnique(set_.SectionDataDic_, Key(row->SectionTitle(), "SectionTitle"), row, "SectionDataDic");
            const std::string& chapter = Key(row->ChapterTitle(), "ChapterTitle");
            // The first row of each chapter in table order, not the lowest SectionIndex.
            if (!set_.SectionTitleListDic_.ContainsKey(chapter)) set_.SectionFirstDataList_.push_back(row);
            Append(set_.SectionTitleListDic_, chapter, row);
            if (row->SectionID()) AddFirstWins(set_.sectionById_, *row->SectionID(), row);
        }
        SortEach(set_.SectionTitleListDic_, &SectionData::SectionIndex);
        SortBy(set_.SectionFirstDataList_, &SectionData::ChapterIndex);
        Copy(set_.CDTimeChatDataList_, RequiredRows(table.CDTimeChats(), "CDTimeChats"));
        Copy(set_.BgInfoChatDataList_, RequiredRows(table.BgInfoChats(), "BgInfoChats"));
        for (const BgInfoChatData* row : set_.BgInfoChatDataList_) {
            Append(set_.Title2BgInfoChatDic_, Key(row->SectionTitle(), "SectionTitle"), row);
        }
        SortEach(set_.Title2BgInfoChatDic_, &BgInfoChatData::Index);
        Copy(set_.NPCTrackChatDataList_, OptionalRows(table.NPCAppearLeaveChats(), "NPCAppearLeaveChats"));
        Copy(set_.PetTouchLeadChatDataList_, OptionalRows(table.PetTouchLeadChats(), "PetTouchLeadChats"));
        for (const PetTouchPetChatData* row : OptionalRows(table.PetTouchPetChats(), "PetTouchPetChats")) {
            set_.PetTouchPetChatDataList_.push_back(row);
            Append(set_.PetTouchPetChatDic_, Key(row->UnlockSection(), "UnlockSection"), row);
        }
        SortEach(set_.PetTouchPetChatDic_, &PetTouchPetChatData::Index);
        SortBy(set_.PetTouchPetChatDataList_, &PetTouchPetChatData::Index);
    }

    void Gifts() {
        GiftContainer& table = Open<GiftContainer>(19);
        set_.GiftDictionart_.Clear();
        RowList<GiftData>* gifts = table.Gifts();
        RequiredRows(gifts, "Gifts");
        // In place, so the table itself lists the gifts in display order too.
        SortBy(*gifts, &GiftData::Index);
        for (const GiftData* row : RequiredRows(gifts, "Gifts")) {
            AddUnique(set_.GiftDictionart_, Key(row->ItemID(), "ItemID"), row, "GiftDictionart");
        }
    }

    void Albums() {
        AlbumContainer& table = Open<AlbumContainer>(20);
        set_.AlbumDictionart_.Clear();
        for (const AlbumData* row : RequiredRows(table.Albums(), "Albums")) {
            AddUnique(set_.AlbumDictionart_, Key(row->Name(), "Name"), row, "AlbumDictionart");
        }
    }

    void Travel() {
        TravelContainer& table = Open<TravelContainer>(21);
        set_.goOutByType_.Clear();
        Copy(set_.GoOutHintList_, OptionalRows(table.GoOutHints(), "GoOutHints"));
        Copy(set_.GoOutDataList_, OptionalRows(table.GoOutInfos(), "GoOutInfos"));
        Copy(set_.TravelHintList_, OptionalRows(table.TravelHints(), "TravelHints"));
        Copy(set_.WorkHintList_, OptionalRows(table.WorkHints(), "WorkHints"));
        Copy(set_.NoTimeGoOutChatList_, OptionalRows(table.NoTimeGoOutChats(), "NoTimeGoOutChats"));
        for (const GoOutData* row : set_.GoOutDataList_) AddFirstWins(set_.goOutByType_, row->Type(), row);
    }

    void Touch() {
        TouchChatContainer& table = Open<TouchChatContainer>(22);
        set_.TouchDataDic_.Clear();
        set_.CustomTouchPartDic_.Clear();
        set_.Part2TouchChatsDic_.Clear();
        set_.SwipeChatsDic_.Clear();
        set_.GoOutStoryDic_.Clear();
        set_.partID2touchPart_.Clear();
        for (const TouchData* row : RequiredRows(table.Parts(), "Parts")) {
            AddFirstWins(set_.TouchDataDic_, Key(row->PartName(), "PartName"), row);
        }
        for (const CustomTouchPartData* row : RequiredRows(table.CustomTouchParts(), "CustomTouchParts")) {
            AddFirstWins(set_.CustomTouchPartDic_, Key(row->CustomPart(), "CustomPart"), row);
        }
        for (const TouchChatData* row : RequiredRows(table.TouchChats(), "TouchChats")) {
            Append(set_.Part2TouchChatsDic_, Key(row->PartName(), "PartName"), row);
        }
        for (const SwipeChatData* row : RequiredRows(table.SwipeChats(), "SwipeChats")) {
            Append(set_.SwipeChatsDic_, row->SwipeType(), row);
        }
        for (const GoOutStoryData* row : RequiredRows(table.GoOutStorys(), "GoOutStorys")) {
            Append(set_.GoOutStoryDic_, row->Type(), row);
        }
        SortEach(set_.GoOutStoryDic_, &GoOutStoryData::Index);
        MapTouchParts();
    }

    // After the wardrobe, whose styles name the model parts they cover. The first area, and within
    // an area the first source, to claim a part identifier keeps it.
    void MapTouchParts() {
        auto claim = [this](const engine::List<std::string>* parts, const std::string& area) {
            if (!parts) return;
            for (const std::string& part : *parts) AddFirst(set_.partID2touchPart_, part, area);
        };
        for (const auto& [area, touch] : set_.TouchDataDic_) {
            if (const engine::List<std::string>* customParts = touch->CustomParts()) {
                for (const std::string& name : *customParts) {
                    if (const CustomTouchPartData* const* custom = set_.CustomTouchPartDic_.Find(name)) {
                        claim((*custom)->CustomTouchParts(), area);
                    }
                }
            }
            claim(touch->TouchPartNames(), area);
            if (const engine::List<std::string>* clothIds = touch->ClothIDs()) {
                for (const std::string& clothId : *clothIds) {
                    const StyleData* style = set_.GetStyleData(clothId);
                    if (!style) {
                        logger.Error("Not found ClothId:[{0}] in ClothData", clothId);
                        continue;
                    }
                    claim(style->TemplatePartNames(), area);
                }
            }
        }
    }

    static void AddFirst(engine::Dictionary<std::string, std::string>& map, const std::string& key,
                         const std::string& value) {
        if (!map.ContainsKey(key)) map.Add(key, value);
    }

    void Animations() {
        AnimationContainer& table = Open<AnimationContainer>(23);
        set_.AnimationDic_.Clear();
        for (const AnimationData* row : RequiredRows(table.animations(), "animations")) {
            set_.AnimationDic_.Set(Key(row->Name(), "Name"), row);
        }
    }

    void Npcs() {
        NPCContainer& table = Open<NPCContainer>(24);
        set_.NPCDataNameDic_.Clear();
        set_.npcByType_.Clear();
        Copy(set_.NPCDataList_, RequiredRows(table.NPCs(), "NPCs"));
        for (const NPCData* row : set_.NPCDataList_) {
            set_.NPCDataNameDic_.Set(Key(row->Name(), "Name"), row);
            AddFirstWins(set_.npcByType_, row->Type(), row);
        }
    }

    void DailyChats() {
        DailyChatContainer& table = Open<DailyChatContainer>(25);
        set_.WeatherChatDic_.Clear();
        Copy(set_.GreetChatList_, RequiredRows(table.GreetChats(), "GreetChats"));
        for (const WeatherChatData* row : RequiredRows(table.WeatherChats(), "WeatherChats")) {
            Append(set_.WeatherChatDic_, Key(row->Weather(), "Weather"), row);
        }
        Copy(set_.WeatherInfoList_, RequiredRows(table.WeatherInfos(), "WeatherInfos"));
        Copy(set_.CongratulateChatList_, RequiredRows(table.CongratulateChats(), "CongratulateChats"));
        Copy(set_.EnterGameChatList_, RequiredRows(table.EnterGameChats(), "EnterGameChats"));
        Copy(set_.BackGameChatList_, RequiredRows(table.BackGameChats(), "BackGameChats"));
    }

    void CustomChats() {
        CustomChatContainer& table = Open<CustomChatContainer>(26);
        set_.SearchSujectDic_.Clear();
        set_.SearchDic_.Clear();
        set_.DefaultSearchDic_.Clear();
        set_.FirstSearchChatDic_.Clear();
        set_.CommonSearchChatDic_.Clear();
        set_.BoringChatList_.clear();
        set_.NotSearchChatList_.clear();
        set_.ChatSujectQuestionDic_.Clear();
        set_.ChatSujectQuestionListDic_.Clear();
        set_.ChatSubjectAnsowerDic_.Clear();
        set_.AnsowerDataListDic_.Clear();
        for (const ChatSujectData* row : RequiredRows(table.ChatSujects(), "ChatSujects")) {
            AddUnique(set_.SearchSujectDic_, EnumName(row->ChatSubject()), row, "SearchSujectDic");
        }
        for (const SearchWordsData* row : RequiredRows(table.SearchWords(), "SearchWords")) {
            set_.SearchDic_.Set(Key(row->SearchStr(), "SearchStr"), row);
            if (row->DefaultSearch() && !row->DefaultSearch()->empty())
                set_.DefaultSearchDic_.Set(*row->DefaultSearch(), row);
        }
        for (const CustomChatData* row : RequiredRows(table.CustomChats(), "CustomChats")) {
            if (row->AnswerType() == EAnswerType::FirstAnswer) {
                Append(set_.FirstSearchChatDic_, Key(row->SearchId(), "SearchId"), row);
            } else if (row->AnswerType() == EAnswerType::CommonAnswer) {
                Append(set_.CommonSearchChatDic_, Key(row->SearchId(), "SearchId"), row);
            }
        }
        Copy(set_.BoringChatList_, OptionalRows(table.BoringChats(), "BoringChats"));
        Copy(set_.NotSearchChatList_, OptionalRows(table.NotSearchChats(), "NotSearchChats"));
        for (const ChatSubjectQuestionData* row : RequiredRows(table.Questions(), "Questions")) {
            const std::string& id = Key(row->QuestionId(), "QuestionId");
            AddFirstWins(set_.ChatSujectQuestionDic_, id, row);
            // Listed again when the id repeats.
            Append(set_.ChatSujectQuestionListDic_, row->ChatSubject(), id);
        }
        for (const ChatSubjectAnsowerData* row : RequiredRows(table.Ansowers(), "Ansowers")) {
            AddFirstWins(set_.ChatSubjectAnsowerDic_, Key(row->AnsowerId(), "AnsowerId"), row);
            Append(set_.AnsowerDataListDic_, Key(row->QuestionId(), "QuestionId"), row);
        }
    }

    void BgCharacters() {
        BgCharacterContainer& table = Open<BgCharacterContainer>(27);
        set_.BgCharacterDic_.Clear();
        set_.BgCharacterListDic_.Clear();
        Copy(set_.BgCharacterTypeList_, OptionalRows(table.BgCharacterTypes(), "BgCharacterTypes"));
        SortBy(set_.BgCharacterTypeList_, &BgCharacterTypeData::Index);
        for (const BgCharacterData* row : RequiredRows(table.BgCharacters(), "BgCharacters")) {
            set_.BgCharacterDic_.Set(Key(row->ItemID(), "ItemID"), row);
            Append(set_.BgCharacterListDic_, row->CharacterType(), row);
        }
    }

    void NpcNotes() {
        NPCNoteContainer& table = Open<NPCNoteContainer>(28);
        set_.NpcNoteId2DataDic_.Clear();
        set_.Section2NPCNoteListDic_.Clear();
        for (const NPCNoteData* row : RequiredRows(table.NPCNotes(), "NPCNotes")) {
            AddFirstWins(set_.NpcNoteId2DataDic_, Key(row->NpcNoteId(), "NpcNoteId"), row);
            Append(set_.Section2NPCNoteListDic_, Key(row->UnlockSection(), "UnlockSection"), row);
        }
        SortEach(set_.Section2NPCNoteListDic_, &NPCNoteData::Index);
    }

    GameDataSet& set_;
    DataManager& dm_;
    size_t current_ = 0;
};

const std::array<const char*, GameDataSet::kTableCount>& GameDataSet::TablePaths() { return kTablePaths; }

const std::array<const engine::TypeInfo*, GameDataSet::kTableCount>& GameDataSet::TableTypes() {
    static const std::array<const engine::TypeInfo*, kTableCount> types = {
        &KPIContainer::StaticType(),
        &CurrencyItemContainer::StaticType(),
        &CharacterItemContainer::StaticType(),
        &LevelContainer::StaticType(),
        &FragmentItemContainer::StaticType(),
        &EndlessDataContainer::StaticType(),
        &AdvertisementContainer::StaticType(),
        &ShopItemContainer::StaticType(),
        &ReviveItemContainer::StaticType(),
        &DailyRewardContainer::StaticType(),
        &MissionContainer::StaticType(),
        &PlayerLevelDataContainer::StaticType(),
        &WeatherAndDateEventDataContainer::StaticType(),
        &QueryItemContainer::StaticType(),
        &ClothespressContainer::StaticType(),
        &BookContainer::StaticType(),
        &WelfareContainer::StaticType(),
        &SectionContainer::StaticType(),
        &GiftContainer::StaticType(),
        &AlbumContainer::StaticType(),
        &TravelContainer::StaticType(),
        &TouchChatContainer::StaticType(),
        &AnimationContainer::StaticType(),
        &NPCContainer::StaticType(),
        &DailyChatContainer::StaticType(),
        &CustomChatContainer::StaticType(),
        &BgCharacterContainer::StaticType(),
        &NPCNoteContainer::StaticType(),
    };
    return types;
}

GameDataSet& GameDataSet::Instance() {
    static GameDataSet instance;
    return instance;
}

bool GameDataSet::Init() { return Init(DataManager::Instance()); }

bool GameDataSet::Init(DataManager& dm) {
    if (initialized_) return true;
    dm_ = &dm;
    if (!LoadData()) return false;
    initialized_ = true;
    return true;
}

bool GameDataSet::LoadData() {
    loadError_.clear();
    stoppedAt_.clear();
    Loader loader(*this, *dm_);
    const auto stopped = [&](const char* reason) {
        stoppedAt_ = loader.CurrentTable();
        loadError_ = engine::Format("Static tables stopped at {0}: {1}", stoppedAt_, reason);
        logger.Error("{0}", loadError_);
        return false;
    };
    try {
        loader.Run();
        return true;
    } catch (const LoadStopped& stop) {
        return stopped(stop.what());
    } catch (const engine::Error& error) {
        return stopped(error.what());
    }
}

namespace {

// A hit, or nullptr after the warning with the key (an enumeration key by its member name).
template <class K, class Row, class Key>
const Row* FindOrWarn(const GameDataSet::Index<K, Row>& index, const Key& key, std::string_view format) {
    if (const Row* const* row = index.Find(key)) return *row;
    if constexpr (std::is_enum_v<Key>) {
        logger.Warn(format, EnumName(key));
    } else {
        logger.Warn(format, key);
    }
    return nullptr;
}

// The same, warning straight to the engine's log.
template <class K, class Row, class Key>
const Row* FindOrEngineWarn(const GameDataSet::Index<K, Row>& index, const Key& key, std::string_view format) {
    if (const Row* const* row = index.Find(key)) return *row;
    engine::Log::Warning(engine::Format(format, key));
    return nullptr;
}

template <class K, class Row>
const Row* FindSilently(const GameDataSet::Index<K, Row>& index, const K& key) {
    const Row* const* row = index.Find(key);
    return row ? *row : nullptr;
}

}  // namespace

const StyleData* GameDataSet::GetStyleData(const std::string& styleId) const {
    if (!tableStarted_[14]) {
        logger.Error("StyleDictionart no data!");
        return nullptr;
    }
    return FindSilently(StyleDictionart_, styleId);
}

const CurrencyItemData* GameDataSet::GetCurrencyItemData(const std::string& itemId) const {
    return FindOrWarn(currencyItemDataDictionary_, itemId, "Invalid itemID {0}");
}

const ShopItemData* GameDataSet::GetShopItemData(const std::string& shopId) const {
    return FindOrWarn(shopItemDataDictionary_, shopId, "Invalid ShopItem ID {0}");
}

const CharacterItemData* GameDataSet::GetCharacterItemData(const std::string& itemId) const {
    return FindOrWarn(characterItemDataDictionary_, itemId, "Invalid itemID {0}");
}

const FragmentItemData* GameDataSet::GetFragmentItemData(const std::string& itemId) const {
    return FindOrWarn(fragmentItemDataDictionary_, itemId, "Invalid itemID {0}");
}

const KPIConfig* GameDataSet::GetKPIConfig(KPIType type) const {
    return FindOrWarn(kpiConfigDictionary_, type, "Invalid kpi type {0}");
}

const LevelChapterData* GameDataSet::GetLevelChapterData(int32_t chapterId) const {
    return FindOrWarn(levelChapterDataDictionary_, chapterId, "Invalid page ID {0}");
}

const LevelData* GameDataSet::GetLevelData(int32_t levelId) const {
    return FindOrWarn(levelDataDictionary_, levelId, "Invalid level ID {0}");
}

const LevelData* GameDataSet::GetLeveData(int32_t levelId) const {
    return FindOrEngineWarn(levelDataDictionary_, levelId, "Invalid levelID {0}");
}

const LevelTaskData* GameDataSet::GetLevelTaskData(int32_t taskId) const {
    return FindOrEngineWarn(levelTaskDic_, taskId, "Invalid levelID {0}");
}

const EndlessLevelData* GameDataSet::GetEndlessLevelData(const std::string& itemId) const {
    return FindOrWarn(endlessLevelDataDictionary_, itemId, "Invalid endless data ID {0}");
}

const AdvertisementItem* GameDataSet::GetAdvertisementItemData(AdCategory category) const {
    return FindOrWarn(advertisementItemCategoryDictionary_, category, "Invalid AdCategory {0}");
}

const AdvertisementItem* GameDataSet::GetAdvertisementItemData(const std::string& itemId) const {
    return FindOrWarn(advertisementItemDictionary_, itemId, "Invalid itemID {0}");
}

const ReviveItemData* GameDataSet::GetReviveItemData(int32_t itemId) const {
    return FindOrWarn(reviveItemDataDictionary_, itemId, "Invalid itemID {0}");
}

const DailyRewardData* GameDataSet::GetDailyRewardData(int32_t day) const {
    return FindOrWarn(dailyRewardDataDictionary_, day, "Invalid day {0}");
}

const DailyMissionData* GameDataSet::GetDailyMissionData(int32_t missionId) const {
    return FindOrWarn(dailyMissionDataDictionary_, missionId, "Invalid mission ID {0}");
}

const AchievementMissionData* GameDataSet::GetAchievementMissionData(int32_t missionId) const {
    return FindOrWarn(achievementMissionDataDictionary_, missionId, "Invalid mission ID {0}");
}

const PlayerLevelData* GameDataSet::GetPlayerLevelData(int32_t level) const {
    return FindSilently(playerLevelDictionary_, level);
}

const PlayerMissionData* GameDataSet::GetPlayerMissionData(int32_t missionId) const {
    return FindSilently(playerMissionDictionary_, missionId);
}

const SectionData* GameDataSet::GetSectionData(const std::string& sectionTitle) const {
    return FindSilently(SectionDataDic_, sectionTitle);
}

const ChapterData* GameDataSet::GetChapterData(const std::string& chapterTitle) const {
    return FindSilently(ChapterDataDic_, chapterTitle);
}

const TouchData* GameDataSet::GetTouchData(const std::string& touchAreaName) const {
    return FindSilently(TouchDataDic_, touchAreaName);
}

const TouchData* GameDataSet::GetTouchPartData(const std::string& partId) const {
    if (const std::string* area = partID2touchPart_.Find(partId)) {
        if (const TouchData* touch = FindSilently(TouchDataDic_, *area)) return touch;
    }
    if (!dressUpMap_) return nullptr;
    for (const auto& [area, touch] : TouchDataDic_) {
        const engine::List<std::string>* models = touch->ModelNames();
        if (!models) continue;
        for (const std::string& model : *models) {
            const std::vector<std::string>* parts = dressUpMap_->Model2TouchPart(model);
            if (parts && std::find(parts->begin(), parts->end(), partId) != parts->end()) return touch;
        }
    }
    return nullptr;
}

const NPCData* GameDataSet::GetNPCByType(ENPCType type) const { return FindSilently(npcByType_, type); }

const GoOutData* GameDataSet::GetGoOutDataByType(GoOutType type) const { return FindSilently(goOutByType_, type); }

const SectionData* GameDataSet::GetSectionByID(const std::string& sectionId) const {
    return FindSilently(sectionById_, sectionId);
}

const LadderRewardData* GameDataSet::GetLadderRewardData(const std::string& itemId) const {
    if (const LadderRewardData* row = FindSilently(ladderGroupRewardDictionary_, itemId)) return row;
    engine::Log::Message("Invalid item id " + itemId);
    return nullptr;
}

const LadderGroupData* GameDataSet::GetLadderGroupData(LadderTournamentGroup group) const {
    return FindSilently(ladderGroupDataDictionary_, group);
}

const LadderMissionData* GameDataSet::GetLadderMissionData(const std::string& itemId) const {
    if (const LadderMissionData* row = FindSilently(ladderMissionDataDictionary_, itemId)) return row;
    engine::Log::Message("Invalid item id " + itemId);
    return nullptr;
}

}  // namespace Vantor::Quillan
