#include "data/tables/GameDataSet.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "data/tables/TableSteps.h"
#include "engine/core/Error.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "framework/log/EngineLogger.h"

namespace Vantor::Quillan {

namespace {

constexpr EngineLogger logger{"Vantor.Quillan.GameDataSet"};

using TableSteps::EnumName;
using TableSteps::LoadStopped;

}  // namespace

// Each member is named once, and the load's messages name it by that name.
#define LIST(Record, Name) TableSteps::ListOf(&Record::Name, #Name)
#define KEY(Row, Member) TableSteps::KeyOf(&Row::Member, #Member)
#define NAME_KEY(Row, Member) TableSteps::NameKeyOf(&Row::Member)
#define INDEX(Name) TableSteps::Target{&Indexes::Name, #Name}

// Loads the tables of Tables() in order into the set's indexes. For each it asks the data loader
// for the root record, stops when there is none, and runs the table's steps.
class GameDataSet::Loader {
public:
    // The static tables in load order, with how each fills its indexes (TableSteps.h).
    static constexpr auto Tables() {
        using namespace TableSteps;
        return std::tuple{
            TableOf<KPIContainer>("Common/KPIConfig",
                Pass(LIST(KPIContainer, Configs), Unique(INDEX(kpiConfigDictionary), KEY(KPIConfig, Type)))),
            TableOf<CurrencyItemContainer>("Common/CurrencyItems",
                Pass(LIST(CurrencyItemContainer, CurrencyItems),
                     Unique(INDEX(currencyItemDataDictionary), KEY(CurrencyItemData, ItemID)))),
            TableOf<CharacterItemContainer>("Common/CharacterItems",
                Pass(LIST(CharacterItemContainer, CharacterItems),
                     Unique(INDEX(characterItemDataDictionary), KEY(CharacterItemData, ItemID)))),
            TableOf<LevelContainer>("Common/Level",
                Pass(LIST(LevelContainer, LevelChapterList),
                     Unique(INDEX(levelChapterDataDictionary), KEY(LevelChapterData, ChapterID))),
                Pass(LIST(LevelContainer, LevelList), Unique(INDEX(levelDataDictionary), KEY(LevelData, LevelID))),
                Pass(LIST(LevelContainer, LevelTaskList), Unique(INDEX(levelTaskDic), KEY(LevelTaskData, TaskID)))),
            TableOf<FragmentItemContainer>("Common/FragmentItems",
                Pass(LIST(FragmentItemContainer, FragmentItems),
                     Unique(INDEX(fragmentItemDataDictionary), KEY(FragmentItemData, ItemID)))),
            TableOf<EndlessDataContainer>("Common/EndlessData",
                Pass(LIST(EndlessDataContainer, LevelDataItems),
                     Unique(INDEX(endlessLevelDataDictionary), KEY(EndlessLevelData, ItemID)))),
            TableOf<AdvertisementContainer>("Common/AdvertisementData",
                Pass(LIST(AdvertisementContainer, AdvertisementItems),
                     Unique(INDEX(advertisementItemDictionary), KEY(AdvertisementItem, ItemID)),
                     Unique(INDEX(advertisementItemCategoryDictionary), KEY(AdvertisementItem, Category)))),
            TableOf<ShopItemContainer>("Common/ShopItems",
                Pass(LIST(ShopItemContainer, ShopItems),
                     Unique(INDEX(shopItemDataDictionary), KEY(ShopItemData, ProductID)))),
            TableOf<ReviveItemContainer>("Common/ReviveItemData",
                Pass(LIST(ReviveItemContainer, ReviveItems),
                     Unique(INDEX(reviveItemDataDictionary), KEY(ReviveItemData, ItemID)))),
            TableOf<DailyRewardContainer>("Common/DailyRewardData",
                Pass(LIST(DailyRewardContainer, DailyRewards),
                     Unique(INDEX(dailyRewardDataDictionary), KEY(DailyRewardData, Day)))),
            TableOf<MissionContainer>("Common/MissionData",
                Pass(LIST(MissionContainer, DailyMissions),
                     Unique(INDEX(dailyMissionDataDictionary), KEY(DailyMissionData, MissionID))),
                Pass(LIST(MissionContainer, AchievementMissions),
                     Unique(INDEX(achievementMissionDataDictionary), KEY(AchievementMissionData, MissionID))),
                Pass(LIST(MissionContainer, DailyMissions),
                     Listed(INDEX(dailyMissionGroupDictionary), KEY(DailyMissionData, MissionType)))),
            TableOf<PlayerLevelDataContainer>("Common/PlayerLevelData",
                Pass(LIST(PlayerLevelDataContainer, PlayerLevels),
                     Unique(INDEX(playerLevelDictionary), KEY(PlayerLevelData, Level))),
                Pass(LIST(PlayerLevelDataContainer, PlayerMissions),
                     Unique(INDEX(playerMissionDictionary), KEY(PlayerMissionData, MissionID)))),
            TableOf<WeatherAndDateEventDataContainer>("Common/WeatherAndDateEventData",
                Pass(LIST(WeatherAndDateEventDataContainer, WeatherAndDateEventDatas),
                     Unique(INDEX(weatherOrDateEventDictionary), KEY(WeatherAndDateEventData, WeatherOrDate)))),
            TableOf<QueryItemContainer>("Common/QueryData",
                Pass(LIST(QueryItemContainer, QueryDatas), Unique(INDEX(QueryItemDictionary), KEY(QueryData, Name)))),
            TableOf<ClothespressContainer>("Common/ClothespressData",
                Pass(LIST(ClothespressContainer, Parts), Unique(INDEX(PartDictionart), NAME_KEY(PartData, Type))),
                Pass(LIST(ClothespressContainer, Styles),
                     Unique(INDEX(StyleDictionart), KEY(StyleData, ItemID)),
                     Listed(INDEX(PartType2StylesDic), NAME_KEY(StyleData, Type)),
                     Each(&Loader::AddIfDefault))),
            TableOf<BookContainer>("Common/BookData",
                Pass(LIST(BookContainer, Subjects), Unique(INDEX(SubjectDictionart), KEY(SubjectData, SubjectName))),
                Pass(LIST(BookContainer, Books),
                     Unique(INDEX(BookDictionart), KEY(BookData, BookId)),
                     Listed(INDEX(Subject2BookListDic), KEY(BookData, SubjectType))),
                Pass(LIST(BookContainer, NoLearnTimeChats).Optional(), Copied(INDEX(NoLearnTimeChatList))),
                Pass(LIST(BookContainer, LearningChats),
                     Each(&Loader::SortLevelChats),
                     Listed(INDEX(BookLearnChatDic), KEY(LearningChatData, BookId)).SortedBy(&LearningChatData::Level)),
                Pass(LIST(BookContainer, CDTimeLearnChats).Optional(), Copied(INDEX(CDTimeLearnChatList)))),
            TableOf<WelfareContainer>("Common/WelfareData",
                Pass(LIST(WelfareContainer, Welfares), Unique(INDEX(WelfareDictionart), KEY(WelfareData, Id)))),
            TableOf<SectionContainer>("Common/SectionData",
                Pass(LIST(SectionContainer, Chapters), Unique(INDEX(ChapterDataDic), KEY(ChapterData, ChapterTitle))),
                Pass(LIST(SectionContainer, Sections),
                     Unique(INDEX(SectionDataDic), KEY(SectionData, SectionTitle)),
                     Each(&Loader::AddIfFirstOfChapter),
                     Listed(INDEX(SectionTitleListDic), kChapterOfSection).SortedBy(&SectionData::SectionIndex),
                     Each(&Loader::AddSectionId)),
                Call(&Loader::SortFirstSections),
                Pass(LIST(SectionContainer, CDTimeChats), Copied(INDEX(CDTimeChatDataList))),
                Pass(LIST(SectionContainer, BgInfoChats),
                     Copied(INDEX(BgInfoChatDataList)),
                     Listed(INDEX(Title2BgInfoChatDic), KEY(BgInfoChatData, SectionTitle))
                         .SortedBy(&BgInfoChatData::Index)),
                Pass(LIST(SectionContainer, NPCAppearLeaveChats).Optional(), Copied(INDEX(NPCTrackChatDataList))),
                Pass(LIST(SectionContainer, PetTouchLeadChats).Optional(), Copied(INDEX(PetTouchLeadChatDataList))),
                Pass(LIST(SectionContainer, PetTouchPetChats).Optional(),
                     Copied(INDEX(PetTouchPetChatDataList)).SortedBy(&PetTouchPetChatData::Index),
                     Listed(INDEX(PetTouchPetChatDic), KEY(PetTouchPetChatData, UnlockSection))
                         .SortedBy(&PetTouchPetChatData::Index))),
            TableOf<GiftContainer>("Common/GiftData",
                // Sorted in place, so the table itself lists the gifts in display order too.
                Pass(LIST(GiftContainer, Gifts).SortedBy(&GiftData::Index),
                     Unique(INDEX(GiftDictionart), KEY(GiftData, ItemID)))),
            TableOf<AlbumContainer>("Common/AlbumData",
                Pass(LIST(AlbumContainer, Albums), Unique(INDEX(AlbumDictionart), KEY(AlbumData, Name)))),
            TableOf<TravelContainer>("Common/TravelData",
                Pass(LIST(TravelContainer, GoOutHints).Optional(), Copied(INDEX(GoOutHintList))),
                Pass(LIST(TravelContainer, GoOutInfos).Optional(),
                     Copied(INDEX(GoOutDataList)),
                     FirstWins(INDEX(goOutByType), KEY(GoOutData, Type))),
                Pass(LIST(TravelContainer, TravelHints).Optional(), Copied(INDEX(TravelHintList))),
                Pass(LIST(TravelContainer, WorkHints).Optional(), Copied(INDEX(WorkHintList))),
                Pass(LIST(TravelContainer, NoTimeGoOutChats).Optional(), Copied(INDEX(NoTimeGoOutChatList)))),
            TableOf<TouchChatContainer>("Common/TouchChatData",
                Pass(LIST(TouchChatContainer, Parts), FirstWins(INDEX(TouchDataDic), KEY(TouchData, PartName))),
                Pass(LIST(TouchChatContainer, CustomTouchParts),
                     FirstWins(INDEX(CustomTouchPartDic), KEY(CustomTouchPartData, CustomPart))),
                Pass(LIST(TouchChatContainer, TouchChats),
                     Listed(INDEX(Part2TouchChatsDic), KEY(TouchChatData, PartName))),
                Pass(LIST(TouchChatContainer, SwipeChats), Listed(INDEX(SwipeChatsDic), KEY(SwipeChatData, SwipeType))),
                Pass(LIST(TouchChatContainer, GoOutStorys),
                     Listed(INDEX(GoOutStoryDic), KEY(GoOutStoryData, Type)).SortedBy(&GoOutStoryData::Index)),
                Call(&Loader::MapTouchParts)),
            TableOf<AnimationContainer>("Common/AnimationData",
                Pass(LIST(AnimationContainer, animations), LastWins(INDEX(AnimationDic), KEY(AnimationData, Name)))),
            TableOf<NPCContainer>("Common/NPCData",
                Pass(LIST(NPCContainer, NPCs),
                     Copied(INDEX(NPCDataList)),
                     LastWins(INDEX(NPCDataNameDic), KEY(NPCData, Name)),
                     FirstWins(INDEX(npcByType), KEY(NPCData, Type)))),
            TableOf<DailyChatContainer>("Common/DailyChatData",
                Pass(LIST(DailyChatContainer, GreetChats), Copied(INDEX(GreetChatList))),
                Pass(LIST(DailyChatContainer, WeatherChats), Listed(INDEX(WeatherChatDic), KEY(WeatherChatData, Weather))),
                Pass(LIST(DailyChatContainer, WeatherInfos), Copied(INDEX(WeatherInfoList))),
                Pass(LIST(DailyChatContainer, CongratulateChats), Copied(INDEX(CongratulateChatList))),
                Pass(LIST(DailyChatContainer, EnterGameChats), Copied(INDEX(EnterGameChatList))),
                Pass(LIST(DailyChatContainer, BackGameChats), Copied(INDEX(BackGameChatList)))),
            TableOf<CustomChatContainer>("Common/CustomChatData",
                Pass(LIST(CustomChatContainer, ChatSujects),
                     Unique(INDEX(SearchSujectDic), NAME_KEY(ChatSujectData, ChatSubject))),
                Pass(LIST(CustomChatContainer, SearchWords),
                     LastWins(INDEX(SearchDic), KEY(SearchWordsData, SearchStr)),
                     Each(&Loader::AddDefaultSearch)),
                Pass(LIST(CustomChatContainer, CustomChats), Each(&Loader::AddByAnswerType)),
                Pass(LIST(CustomChatContainer, BoringChats).Optional(), Copied(INDEX(BoringChatList))),
                Pass(LIST(CustomChatContainer, NotSearchChats).Optional(), Copied(INDEX(NotSearchChatList))),
                Pass(LIST(CustomChatContainer, Questions),
                     FirstWins(INDEX(ChatSujectQuestionDic), kQuestionId),
                     Each(&Loader::AddQuestionOfSubject)),
                Pass(LIST(CustomChatContainer, Ansowers),
                     FirstWins(INDEX(ChatSubjectAnsowerDic), KEY(ChatSubjectAnsowerData, AnsowerId)),
                     Listed(INDEX(AnsowerDataListDic), KEY(ChatSubjectAnsowerData, QuestionId)))),
            TableOf<BgCharacterContainer>("Common/BgCharacterData",
                Pass(LIST(BgCharacterContainer, BgCharacterTypes).Optional(),
                     Copied(INDEX(BgCharacterTypeList)).SortedBy(&BgCharacterTypeData::Index)),
                Pass(LIST(BgCharacterContainer, BgCharacters),
                     LastWins(INDEX(BgCharacterDic), KEY(BgCharacterData, ItemID)),
                     Listed(INDEX(BgCharacterListDic), KEY(BgCharacterData, CharacterType)))),
            TableOf<NPCNoteContainer>("Common/NPCNoteData",
                Pass(LIST(NPCNoteContainer, NPCNotes),
                     FirstWins(INDEX(NpcNoteId2DataDic), KEY(NPCNoteData, NpcNoteId)),
                     Listed(INDEX(Section2NPCNoteListDic), KEY(NPCNoteData, UnlockSection))
                         .SortedBy(&NPCNoteData::Index))),
        };
    }

    static constexpr size_t TableCount() { return std::tuple_size_v<decltype(Tables())>; }

    // The place in the load order of the table whose root record is C.
    template <class C>
    static constexpr size_t PositionOf() {
        using List = decltype(Tables());
        return []<size_t... I>(std::index_sequence<I...>) {
            size_t position = TableCount();
            ((std::is_same_v<typename std::tuple_element_t<I, List>::Record, C> ? position = I : position), ...);
            return position;
        }(std::make_index_sequence<TableCount()>());
    }

    Loader(GameDataSet& set, DataManager& dm) : set_(set), indexes_(set.indexes_), dm_(dm) {}

    void Run() {
        std::apply([this](const auto&... table) { (Load(table), ...); }, Tables());
    }

    const char* CurrentTable() const { return current_; }

private:
    static constexpr auto kChapterOfSection = KEY(SectionData, ChapterTitle);
    static constexpr auto kQuestionId = KEY(ChatSubjectQuestionData, QuestionId);

    template <class T>
    void Load(const T& table) {
        using C = typename T::Record;
        current_ = table.path;
        std::shared_ptr<C> record = dm_.Load<C>(table.path);
        if (!record) throw LoadStopped("the table could not be loaded");
        set_.tables_[PositionOf<C>()] = record;
        table.Run(*this, indexes_, *record);
    }

    void AddIfDefault(const StyleData& style) {
        if (style.IsDefault()) indexes_.DefaultStyleList.push_back(&style);
    }

    void SortLevelChats(LearningChatData& chat) {
        TableSteps::SortBy(TableSteps::Require(chat.LevelChats(), "LevelChats"), &LearnLevelChat::Index);
    }

    // The first row of each chapter in table order, not the lowest SectionIndex; before the row
    // is listed under its chapter.
    void AddIfFirstOfChapter(const SectionData& section) {
        if (!indexes_.SectionTitleListDic.ContainsKey(kChapterOfSection.Of(section))) {
            indexes_.SectionFirstDataList.push_back(&section);
        }
    }

    void AddSectionId(const SectionData& section) {
        if (section.SectionID() && !indexes_.sectionById.ContainsKey(*section.SectionID())) {
            indexes_.sectionById.Add(*section.SectionID(), &section);
        }
    }

    void SortFirstSections() { TableSteps::SortBy(indexes_.SectionFirstDataList, &SectionData::ChapterIndex); }

    void AddDefaultSearch(const SearchWordsData& words) {
        if (words.DefaultSearch() && !words.DefaultSearch()->empty()) {
            indexes_.DefaultSearchDic.Set(*words.DefaultSearch(), &words);
        }
    }

    // Rows of any other answer type are in neither grouping.
    void AddByAnswerType(const CustomChatData& chat) {
        if (chat.AnswerType() == EAnswerType::FirstAnswer) {
            TableSteps::Append(indexes_.FirstSearchChatDic, KEY(CustomChatData, SearchId).Of(chat), &chat);
        } else if (chat.AnswerType() == EAnswerType::CommonAnswer) {
            TableSteps::Append(indexes_.CommonSearchChatDic, KEY(CustomChatData, SearchId).Of(chat), &chat);
        }
    }

    // Listed again when the id repeats.
    void AddQuestionOfSubject(const ChatSubjectQuestionData& question) {
        TableSteps::Append(indexes_.ChatSujectQuestionListDic, question.ChatSubject(), kQuestionId.Of(question));
    }

    // After the wardrobe, whose styles name the model parts they cover. The first area, and within
    // an area the first source, to claim a part identifier keeps it.
    void MapTouchParts() {
        auto claim = [this](const engine::List<std::string>* parts, const std::string& area) {
            if (!parts) return;
            for (const std::string& part : *parts) {
                if (!indexes_.partID2touchPart.ContainsKey(part)) indexes_.partID2touchPart.Add(part, area);
            }
        };
        for (const auto& [area, touch] : indexes_.TouchDataDic) {
            if (const engine::List<std::string>* customParts = touch->CustomParts()) {
                for (const std::string& name : *customParts) {
                    if (const CustomTouchPartData* const* custom = indexes_.CustomTouchPartDic.Find(name)) {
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

    GameDataSet& set_;
    Indexes& indexes_;
    DataManager& dm_;
    const char* current_ = "";
};

#undef LIST
#undef KEY
#undef NAME_KEY
#undef INDEX

std::span<const GameDataSet::Table> GameDataSet::Tables() {
    static const auto tables = std::apply(
        [](const auto&... table) {
            return std::array{Table{table.path, &std::remove_cvref_t<decltype(table)>::Record::StaticType()}...};
        },
        Loader::Tables());
    return tables;
}

const char* GameDataSet::PathOf(const engine::TypeInfo& type) {
    for (const Table& table : Tables()) {
        if (table.type == &type) return table.path;
    }
    throw engine::ArgumentError(engine::Format("{0} is the root record of no static table", type.Name()));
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
    indexes_ = Indexes{};
    tables_.assign(Loader::TableCount(), nullptr);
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
    constexpr size_t kWardrobe = Loader::PositionOf<ClothespressContainer>();
    static_assert(kWardrobe < Loader::TableCount());
    if (kWardrobe >= tables_.size() || !tables_[kWardrobe]) {
        logger.Error("StyleDictionart no data!");
        return nullptr;
    }
    return FindSilently(indexes_.StyleDictionart, styleId);
}

const CurrencyItemData* GameDataSet::GetCurrencyItemData(const std::string& itemId) const {
    return FindOrWarn(indexes_.currencyItemDataDictionary, itemId, "Invalid itemID {0}");
}

const ShopItemData* GameDataSet::GetShopItemData(const std::string& shopId) const {
    return FindOrWarn(indexes_.shopItemDataDictionary, shopId, "Invalid ShopItem ID {0}");
}

const CharacterItemData* GameDataSet::GetCharacterItemData(const std::string& itemId) const {
    return FindOrWarn(indexes_.characterItemDataDictionary, itemId, "Invalid itemID {0}");
}

const FragmentItemData* GameDataSet::GetFragmentItemData(const std::string& itemId) const {
    return FindOrWarn(indexes_.fragmentItemDataDictionary, itemId, "Invalid itemID {0}");
}

const KPIConfig* GameDataSet::GetKPIConfig(KPIType type) const {
    return FindOrWarn(indexes_.kpiConfigDictionary, type, "Invalid kpi type {0}");
}

const LevelChapterData* GameDataSet::GetLevelChapterData(int32_t chapterId) const {
    return FindOrWarn(indexes_.levelChapterDataDictionary, chapterId, "Invalid page ID {0}");
}

const LevelData* GameDataSet::GetLevelData(int32_t levelId) const {
    return FindOrWarn(indexes_.levelDataDictionary, levelId, "Invalid level ID {0}");
}

const LevelData* GameDataSet::GetLeveData(int32_t levelId) const {
    return FindOrEngineWarn(indexes_.levelDataDictionary, levelId, "Invalid levelID {0}");
}

const LevelTaskData* GameDataSet::GetLevelTaskData(int32_t taskId) const {
    return FindOrEngineWarn(indexes_.levelTaskDic, taskId, "Invalid levelID {0}");
}

const EndlessLevelData* GameDataSet::GetEndlessLevelData(const std::string& itemId) const {
    return FindOrWarn(indexes_.endlessLevelDataDictionary, itemId, "Invalid endless data ID {0}");
}

const AdvertisementItem* GameDataSet::GetAdvertisementItemData(AdCategory category) const {
    return FindOrWarn(indexes_.advertisementItemCategoryDictionary, category, "Invalid AdCategory {0}");
}

const AdvertisementItem* GameDataSet::GetAdvertisementItemData(const std::string& itemId) const {
    return FindOrWarn(indexes_.advertisementItemDictionary, itemId, "Invalid itemID {0}");
}

const ReviveItemData* GameDataSet::GetReviveItemData(int32_t itemId) const {
    return FindOrWarn(indexes_.reviveItemDataDictionary, itemId, "Invalid itemID {0}");
}

const DailyRewardData* GameDataSet::GetDailyRewardData(int32_t day) const {
    return FindOrWarn(indexes_.dailyRewardDataDictionary, day, "Invalid day {0}");
}

const DailyMissionData* GameDataSet::GetDailyMissionData(int32_t missionId) const {
    return FindOrWarn(indexes_.dailyMissionDataDictionary, missionId, "Invalid mission ID {0}");
}

const AchievementMissionData* GameDataSet::GetAchievementMissionData(int32_t missionId) const {
    return FindOrWarn(indexes_.achievementMissionDataDictionary, missionId, "Invalid mission ID {0}");
}

const PlayerLevelData* GameDataSet::GetPlayerLevelData(int32_t level) const {
    return FindSilently(indexes_.playerLevelDictionary, level);
}

const PlayerMissionData* GameDataSet::GetPlayerMissionData(int32_t missionId) const {
    return FindSilently(indexes_.playerMissionDictionary, missionId);
}

const SectionData* GameDataSet::GetSectionData(const std::string& sectionTitle) const {
    return FindSilently(indexes_.SectionDataDic, sectionTitle);
}

const ChapterData* GameDataSet::GetChapterData(const std::string& chapterTitle) const {
    return FindSilently(indexes_.ChapterDataDic, chapterTitle);
}

const TouchData* GameDataSet::GetTouchData(const std::string& touchAreaName) const {
    return FindSilently(indexes_.TouchDataDic, touchAreaName);
}

const TouchData* GameDataSet::GetTouchPartData(const std::string& partId) const {
    if (const std::string* area = indexes_.partID2touchPart.Find(partId)) {
        if (const TouchData* touch = FindSilently(indexes_.TouchDataDic, *area)) return touch;
    }
    if (!dressUpMap_) return nullptr;
    for (const auto& [area, touch] : indexes_.TouchDataDic) {
        const engine::List<std::string>* models = touch->ModelNames();
        if (!models) continue;
        for (const std::string& model : *models) {
            const std::vector<std::string>* parts = dressUpMap_->Model2TouchPart(model);
            if (parts && std::find(parts->begin(), parts->end(), partId) != parts->end()) return touch;
        }
    }
    return nullptr;
}

const NPCData* GameDataSet::GetNPCByType(ENPCType type) const { return FindSilently(indexes_.npcByType, type); }

const GoOutData* GameDataSet::GetGoOutDataByType(GoOutType type) const { return FindSilently(indexes_.goOutByType, type); }

const SectionData* GameDataSet::GetSectionByID(const std::string& sectionId) const {
    return FindSilently(indexes_.sectionById, sectionId);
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
