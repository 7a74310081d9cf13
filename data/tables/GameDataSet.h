#pragma once
// GameDataSet: every static game table, loaded once from its JSON asset under "Common/" through the
// data loader, and the dictionaries, groupings and sorted lists built from their rows. The local
// server calls Init during its own start; screens and services then read the indexes below or use
// the lookups, which return the shared row or nullptr:
//
//     const GameDataSet& data = GameDataSet::Instance();
//     if (const CurrencyItemData* gold = data.GetCurrencyItemData("Gold")) { ... }
//     for (const StyleData* style : data.DefaultStyleList()) { ... }
//
// The tables load in a fixed order, that of Tables(). Each index has its duplicate policy: most are
// unique (a second row with the key stops the load), a few keep the first row of a key or the last
// one (a replaced value keeps its key's first position). Dictionaries enumerate in the order their keys
// were first added; groupings hold one list per key, in table order unless a sort is named; sorts
// are ascending by a 32-bit member. A key member must be present in every row of its table, and a
// list that a step walks must be present in its asset; lists described as optional may be absent.
//
// A load that stops (a missing or unreadable table, a duplicate key, an absent key or list) is a
// failure reported as a value and an error line, not an exception: the tables before the one that
// stopped stay filled, that table's indexes hold what was added before the fault, the later ones
// stay unset (empty), and initialized() stays false, so a later Init starts the whole load again.
//
// Rows are shared with the data loader's cache and never change after loading. Main thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/common/AdCategory.h"
#include "data/common/ENPCType.h"
#include "data/common/GoOutType.h"
#include "data/common/KPIType.h"
#include "data/common/LadderTournamentGroup.h"
#include "data/tables/advertising/AdvertisementContainer.h"
#include "data/tables/wardrobe/AlbumContainer.h"
#include "data/tables/story/AnimationContainer.h"
#include "data/tables/wardrobe/BgCharacterContainer.h"
#include "data/tables/activities/BookContainer.h"
#include "data/tables/wardrobe/CharacterItemContainer.h"
#include "data/tables/wardrobe/ClothespressContainer.h"
#include "data/tables/economy/CurrencyItemContainer.h"
#include "data/tables/chats/CustomChatContainer.h"
#include "data/tables/chats/DailyChatContainer.h"
#include "data/tables/welfare/DailyRewardContainer.h"
#include "data/tables/levels/EndlessDataContainer.h"
#include "data/tables/economy/FragmentItemContainer.h"
#include "data/tables/wardrobe/GiftContainer.h"
#include "data/tables/wardrobe/IDressUpMap.h"
#include "data/tables/missions/KPIContainer.h"
#include "data/tables/missions/LadderGroupData.h"
#include "data/tables/missions/LadderMissionData.h"
#include "data/tables/missions/LadderRewardData.h"
#include "data/tables/levels/LevelContainer.h"
#include "data/tables/missions/MissionContainer.h"
#include "data/tables/story/NPCContainer.h"
#include "data/tables/story/NPCNoteContainer.h"
#include "data/tables/missions/PlayerLevelDataContainer.h"
#include "data/tables/chats/QueryItemContainer.h"
#include "data/tables/economy/ReviveItemContainer.h"
#include "data/tables/story/SectionContainer.h"
#include "data/tables/economy/ShopItemContainer.h"
#include "data/tables/chats/TouchChatContainer.h"
#include "data/tables/activities/TravelContainer.h"
#include "data/tables/chats/WeatherAndDateEventDataContainer.h"
#include "data/tables/welfare/WelfareContainer.h"
#include "engine/core/Dictionary.h"
#include "engine/core/TypeInfo.h"
#include "framework/loading/DataManager.h"

namespace Vantor::Quillan {

class GameDataSet {
public:
    // A dictionary from a key to the row of that key.
    template <class K, class Row>
    using Index = engine::Dictionary<K, const Row*>;
    // A dictionary from a key to the rows listed under it.
    template <class K, class Row>
    using Groups = engine::Dictionary<K, std::vector<const Row*>>;
    template <class Row>
    using Rows = std::vector<const Row*>;

    // A static table: its asset, as a path for the data loader, and the root record it reads into.
    struct Table {
        const char* path;
        const engine::TypeInfo* type;
    };
    // The tables in load order.
    static std::span<const Table> Tables();
    // The path of the table whose root record is C; ArgumentError when there is none.
    template <class C>
    static const char* PathOf() {
        return PathOf(C::StaticType());
    }
    static const char* PathOf(const engine::TypeInfo& type);

    // The game's instance, created empty.
    static GameDataSet& Instance();

    // Loads every table once; true once all are loaded (now or by an earlier call). On failure the
    // error is logged and kept in LoadError().
    bool Init();
    // The same through the given loader (tests, tools).
    bool Init(DataManager& dm);
    bool initialized() const { return initialized_; }
    // Why the last load stopped; empty when it did not.
    const std::string& LoadError() const { return loadError_; }
    // The table path the last load stopped at; empty when it did not stop.
    const std::string& StoppedAt() const { return stoppedAt_; }

    // The wardrobe's map of worn clothing models to their drawables, for GetTouchPartData; not
    // owned, nullptr to remove. Without one the map is empty.
    void SetDressUpMap(const IDressUpMap* dressUpMap) { dressUpMap_ = dressUpMap; }

    // Lookups by key. A miss returns nullptr; most log a warning first ("Invalid itemID {0}" and
    // the like, through the class logger), GetLeveData and GetLevelTaskData warn to the engine's
    // log, and the rest are silent.
    // Before the wardrobe is loaded: error "StyleDictionart no data!" and nullptr.
    const StyleData* GetStyleData(const std::string& styleId) const;
    const CurrencyItemData* GetCurrencyItemData(const std::string& itemId) const;
    const ShopItemData* GetShopItemData(const std::string& shopId) const;
    const CharacterItemData* GetCharacterItemData(const std::string& itemId) const;
    const FragmentItemData* GetFragmentItemData(const std::string& itemId) const;
    const KPIConfig* GetKPIConfig(KPIType type) const;
    const LevelChapterData* GetLevelChapterData(int32_t chapterId) const;
    const LevelData* GetLevelData(int32_t levelId) const;
    const LevelData* GetLeveData(int32_t levelId) const;
    const LevelTaskData* GetLevelTaskData(int32_t taskId) const;
    const EndlessLevelData* GetEndlessLevelData(const std::string& itemId) const;
    const AdvertisementItem* GetAdvertisementItemData(AdCategory category) const;
    const AdvertisementItem* GetAdvertisementItemData(const std::string& itemId) const;
    const ReviveItemData* GetReviveItemData(int32_t itemId) const;
    const DailyRewardData* GetDailyRewardData(int32_t day) const;
    const DailyMissionData* GetDailyMissionData(int32_t missionId) const;
    const AchievementMissionData* GetAchievementMissionData(int32_t missionId) const;
    const PlayerLevelData* GetPlayerLevelData(int32_t level) const;
    const PlayerMissionData* GetPlayerMissionData(int32_t missionId) const;
    // By SectionTitle.
    const SectionData* GetSectionData(const std::string& sectionTitle) const;
    const ChapterData* GetChapterData(const std::string& chapterTitle) const;
    const TouchData* GetTouchData(const std::string& touchAreaName) const;
    // The touch area a drawable of the companion's model belongs to: by the touch-part map, else
    // the first area (in TouchDataDic order) naming a worn clothing model whose drawables include it.
    const TouchData* GetTouchPartData(const std::string& partId) const;
    // The first row in table order of that type.
    const NPCData* GetNPCByType(ENPCType type) const;
    const GoOutData* GetGoOutDataByType(GoOutType type) const;
    // The first section, in SectionDataDic order, whose SectionID is the argument.
    const SectionData* GetSectionByID(const std::string& sectionId) const;
    // No table fills the ladder dictionaries, so these always miss.
    const LadderRewardData* GetLadderRewardData(const std::string& itemId) const;
    const LadderGroupData* GetLadderGroupData(LadderTournamentGroup group) const;
    const LadderMissionData* GetLadderMissionData(const std::string& itemId) const;

    // The indexes, named after the tables' fields; empty until their table is loaded.

    // From "Common/KPIConfig".
    const Index<KPIType, KPIConfig>& kpiConfigDictionary() const { return indexes_.kpiConfigDictionary; }

    // From "Common/CurrencyItems".
    const Index<std::string, CurrencyItemData>& currencyItemDataDictionary() const {
        return indexes_.currencyItemDataDictionary;
    }

    // From "Common/CharacterItems".
    const Index<std::string, CharacterItemData>& characterItemDataDictionary() const {
        return indexes_.characterItemDataDictionary;
    }

    // From "Common/Level".
    const Index<int32_t, LevelChapterData>& levelChapterDataDictionary() const { return indexes_.levelChapterDataDictionary; }
    const Index<int32_t, LevelData>& levelDataDictionary() const { return indexes_.levelDataDictionary; }
    const Index<int32_t, LevelTaskData>& levelTaskDic() const { return indexes_.levelTaskDic; }

    // From "Common/FragmentItems".
    const Index<std::string, FragmentItemData>& fragmentItemDataDictionary() const {
        return indexes_.fragmentItemDataDictionary;
    }

    // From "Common/EndlessData".
    const Index<std::string, EndlessLevelData>& endlessLevelDataDictionary() const {
        return indexes_.endlessLevelDataDictionary;
    }

    // From "Common/AdvertisementData".
    const Index<std::string, AdvertisementItem>& advertisementItemDictionary() const {
        return indexes_.advertisementItemDictionary;
    }
    const Index<AdCategory, AdvertisementItem>& advertisementItemCategoryDictionary() const {
        return indexes_.advertisementItemCategoryDictionary;
    }

    // From "Common/ShopItems".
    const Index<std::string, ShopItemData>& shopItemDataDictionary() const { return indexes_.shopItemDataDictionary; }

    // From "Common/ReviveItemData".
    const Index<int32_t, ReviveItemData>& reviveItemDataDictionary() const { return indexes_.reviveItemDataDictionary; }

    // From "Common/DailyRewardData".
    const Index<int32_t, DailyRewardData>& dailyRewardDataDictionary() const { return indexes_.dailyRewardDataDictionary; }

    // From "Common/MissionData".
    const Index<int32_t, DailyMissionData>& dailyMissionDataDictionary() const { return indexes_.dailyMissionDataDictionary; }
    const Index<int32_t, AchievementMissionData>& achievementMissionDataDictionary() const {
        return indexes_.achievementMissionDataDictionary;
    }
    const Groups<DailyMissionType, DailyMissionData>& dailyMissionGroupDictionary() const {
        return indexes_.dailyMissionGroupDictionary;
    }

    // From "Common/PlayerLevelData".
    const Index<int32_t, PlayerLevelData>& playerLevelDictionary() const { return indexes_.playerLevelDictionary; }
    const Index<int32_t, PlayerMissionData>& playerMissionDictionary() const { return indexes_.playerMissionDictionary; }

    // From "Common/WeatherAndDateEventData".
    const Index<std::string, WeatherAndDateEventData>& weatherOrDateEventDictionary() const {
        return indexes_.weatherOrDateEventDictionary;
    }

    // From "Common/QueryData".
    const Index<std::string, QueryData>& QueryItemDictionary() const { return indexes_.QueryItemDictionary; }

    // From "Common/ClothespressData".
    const Index<std::string, PartData>& PartDictionart() const { return indexes_.PartDictionart; }
    const Index<std::string, StyleData>& StyleDictionart() const { return indexes_.StyleDictionart; }
    const Groups<std::string, StyleData>& PartType2StylesDic() const { return indexes_.PartType2StylesDic; }
    const Rows<StyleData>& DefaultStyleList() const { return indexes_.DefaultStyleList; }

    // From "Common/BookData".
    const Index<std::string, SubjectData>& SubjectDictionart() const { return indexes_.SubjectDictionart; }
    const Index<std::string, BookData>& BookDictionart() const { return indexes_.BookDictionart; }
    const Groups<SubjectType, BookData>& Subject2BookListDic() const { return indexes_.Subject2BookListDic; }
    const Rows<NoLearnTimeChatData>& NoLearnTimeChatList() const { return indexes_.NoLearnTimeChatList; }
    const Groups<std::string, LearningChatData>& BookLearnChatDic() const { return indexes_.BookLearnChatDic; }
    const Rows<CDTimeLearnChatData>& CDTimeLearnChatList() const { return indexes_.CDTimeLearnChatList; }

    // From "Common/WelfareData".
    const Index<int32_t, WelfareData>& WelfareDictionart() const { return indexes_.WelfareDictionart; }

    // From "Common/SectionData".
    const Index<std::string, ChapterData>& ChapterDataDic() const { return indexes_.ChapterDataDic; }
    const Index<std::string, SectionData>& SectionDataDic() const { return indexes_.SectionDataDic; }
    const Groups<std::string, SectionData>& SectionTitleListDic() const { return indexes_.SectionTitleListDic; }
    const Rows<SectionData>& SectionFirstDataList() const { return indexes_.SectionFirstDataList; }
    const Rows<CDTimeChatData>& CDTimeChatDataList() const { return indexes_.CDTimeChatDataList; }
    const Rows<BgInfoChatData>& BgInfoChatDataList() const { return indexes_.BgInfoChatDataList; }
    const Groups<std::string, BgInfoChatData>& Title2BgInfoChatDic() const { return indexes_.Title2BgInfoChatDic; }
    const Rows<NPCAppearLeaveChatData>& NPCTrackChatDataList() const { return indexes_.NPCTrackChatDataList; }
    const Rows<PetTouchLeadChatData>& PetTouchLeadChatDataList() const { return indexes_.PetTouchLeadChatDataList; }
    const Rows<PetTouchPetChatData>& PetTouchPetChatDataList() const { return indexes_.PetTouchPetChatDataList; }
    const Groups<std::string, PetTouchPetChatData>& PetTouchPetChatDic() const { return indexes_.PetTouchPetChatDic; }

    // From "Common/GiftData".
    const Index<std::string, GiftData>& GiftDictionart() const { return indexes_.GiftDictionart; }

    // From "Common/AlbumData".
    const Index<std::string, AlbumData>& AlbumDictionart() const { return indexes_.AlbumDictionart; }

    // From "Common/TravelData".
    const Rows<TravelData>& GoOutHintList() const { return indexes_.GoOutHintList; }
    const Rows<GoOutData>& GoOutDataList() const { return indexes_.GoOutDataList; }
    const Rows<TravelChatData>& TravelHintList() const { return indexes_.TravelHintList; }
    const Rows<WorkChatData>& WorkHintList() const { return indexes_.WorkHintList; }
    const Rows<NoTimeGoOutChatData>& NoTimeGoOutChatList() const { return indexes_.NoTimeGoOutChatList; }

    // From "Common/TouchChatData".
    const Index<std::string, TouchData>& TouchDataDic() const { return indexes_.TouchDataDic; }
    const Index<std::string, CustomTouchPartData>& CustomTouchPartDic() const { return indexes_.CustomTouchPartDic; }
    const Groups<std::string, TouchChatData>& Part2TouchChatsDic() const { return indexes_.Part2TouchChatsDic; }
    const Groups<ESwipeType, SwipeChatData>& SwipeChatsDic() const { return indexes_.SwipeChatsDic; }
    const Groups<GoOutType, GoOutStoryData>& GoOutStoryDic() const { return indexes_.GoOutStoryDic; }
    const engine::Dictionary<std::string, std::string>& partID2touchPart() const { return indexes_.partID2touchPart; }

    // From "Common/AnimationData".
    const Index<std::string, AnimationData>& AnimationDic() const { return indexes_.AnimationDic; }

    // From "Common/NPCData".
    const Rows<NPCData>& NPCDataList() const { return indexes_.NPCDataList; }
    const Index<std::string, NPCData>& NPCDataNameDic() const { return indexes_.NPCDataNameDic; }

    // From "Common/DailyChatData".
    const Rows<GreetChatData>& GreetChatList() const { return indexes_.GreetChatList; }
    const Groups<std::string, WeatherChatData>& WeatherChatDic() const { return indexes_.WeatherChatDic; }
    const Rows<WeatherInfoData>& WeatherInfoList() const { return indexes_.WeatherInfoList; }
    const Rows<CongratulateChatData>& CongratulateChatList() const { return indexes_.CongratulateChatList; }
    const Rows<EnterGameChatData>& EnterGameChatList() const { return indexes_.EnterGameChatList; }
    const Rows<BackGameChatData>& BackGameChatList() const { return indexes_.BackGameChatList; }

    // From "Common/CustomChatData".
    const Index<std::string, ChatSujectData>& SearchSujectDic() const { return indexes_.SearchSujectDic; }
    const Index<std::string, SearchWordsData>& SearchDic() const { return indexes_.SearchDic; }
    const Index<std::string, SearchWordsData>& DefaultSearchDic() const { return indexes_.DefaultSearchDic; }
    const Groups<std::string, CustomChatData>& FirstSearchChatDic() const { return indexes_.FirstSearchChatDic; }
    const Groups<std::string, CustomChatData>& CommonSearchChatDic() const { return indexes_.CommonSearchChatDic; }
    const Rows<BoringChatData>& BoringChatList() const { return indexes_.BoringChatList; }
    const Rows<NotSearchChatData>& NotSearchChatList() const { return indexes_.NotSearchChatList; }
    const Index<std::string, ChatSubjectQuestionData>& ChatSujectQuestionDic() const { return indexes_.ChatSujectQuestionDic; }
    const engine::Dictionary<EChatSubject, std::vector<std::string>>& ChatSujectQuestionListDic() const {
        return indexes_.ChatSujectQuestionListDic;
    }
    const Index<std::string, ChatSubjectAnsowerData>& ChatSubjectAnsowerDic() const { return indexes_.ChatSubjectAnsowerDic; }
    const Groups<std::string, ChatSubjectAnsowerData>& AnsowerDataListDic() const { return indexes_.AnsowerDataListDic; }

    // From "Common/BgCharacterData".
    const Rows<BgCharacterTypeData>& BgCharacterTypeList() const { return indexes_.BgCharacterTypeList; }
    const Index<std::string, BgCharacterData>& BgCharacterDic() const { return indexes_.BgCharacterDic; }
    const Groups<ECharacterType, BgCharacterData>& BgCharacterListDic() const { return indexes_.BgCharacterListDic; }

    // From "Common/NPCNoteData".
    const Index<std::string, NPCNoteData>& NpcNoteId2DataDic() const { return indexes_.NpcNoteId2DataDic; }
    const Groups<std::string, NPCNoteData>& Section2NPCNoteListDic() const { return indexes_.Section2NPCNoteListDic; }

private:
    class Loader;

    bool LoadData();

    bool initialized_ = false;
    DataManager* dm_ = nullptr;
    std::string loadError_;
    std::string stoppedAt_;
    // The loaded containers in load order, which own the rows the indexes point at; null for the
    // tables the last load did not reach.
    std::vector<std::shared_ptr<engine::Object>> tables_;
    const IDressUpMap* dressUpMap_ = nullptr;

    // Every index the tables fill; a load starts from none.
    struct Indexes {
        Index<KPIType, KPIConfig> kpiConfigDictionary;

        Index<std::string, CurrencyItemData> currencyItemDataDictionary;

        Index<std::string, CharacterItemData> characterItemDataDictionary;

        Index<int32_t, LevelChapterData> levelChapterDataDictionary;
        Index<int32_t, LevelData> levelDataDictionary;
        Index<int32_t, LevelTaskData> levelTaskDic;

        Index<std::string, FragmentItemData> fragmentItemDataDictionary;

        Index<std::string, EndlessLevelData> endlessLevelDataDictionary;

        Index<std::string, AdvertisementItem> advertisementItemDictionary;
        Index<AdCategory, AdvertisementItem> advertisementItemCategoryDictionary;

        Index<std::string, ShopItemData> shopItemDataDictionary;

        Index<int32_t, ReviveItemData> reviveItemDataDictionary;

        Index<int32_t, DailyRewardData> dailyRewardDataDictionary;

        Index<int32_t, DailyMissionData> dailyMissionDataDictionary;
        Index<int32_t, AchievementMissionData> achievementMissionDataDictionary;
        Groups<DailyMissionType, DailyMissionData> dailyMissionGroupDictionary;

        Index<int32_t, PlayerLevelData> playerLevelDictionary;
        Index<int32_t, PlayerMissionData> playerMissionDictionary;

        Index<std::string, WeatherAndDateEventData> weatherOrDateEventDictionary;

        Index<std::string, QueryData> QueryItemDictionary;

        Index<std::string, PartData> PartDictionart;
        Index<std::string, StyleData> StyleDictionart;
        Groups<std::string, StyleData> PartType2StylesDic;
        Rows<StyleData> DefaultStyleList;

        Index<std::string, SubjectData> SubjectDictionart;
        Index<std::string, BookData> BookDictionart;
        Groups<SubjectType, BookData> Subject2BookListDic;
        Rows<NoLearnTimeChatData> NoLearnTimeChatList;
        Groups<std::string, LearningChatData> BookLearnChatDic;
        Rows<CDTimeLearnChatData> CDTimeLearnChatList;

        Index<int32_t, WelfareData> WelfareDictionart;

        Index<std::string, ChapterData> ChapterDataDic;
        Index<std::string, SectionData> SectionDataDic;
        Groups<std::string, SectionData> SectionTitleListDic;
        Rows<SectionData> SectionFirstDataList;
        Rows<CDTimeChatData> CDTimeChatDataList;
        Rows<BgInfoChatData> BgInfoChatDataList;
        Groups<std::string, BgInfoChatData> Title2BgInfoChatDic;
        Rows<NPCAppearLeaveChatData> NPCTrackChatDataList;
        Rows<PetTouchLeadChatData> PetTouchLeadChatDataList;
        Rows<PetTouchPetChatData> PetTouchPetChatDataList;
        Groups<std::string, PetTouchPetChatData> PetTouchPetChatDic;

        Index<std::string, GiftData> GiftDictionart;

        Index<std::string, AlbumData> AlbumDictionart;

        Rows<TravelData> GoOutHintList;
        Rows<GoOutData> GoOutDataList;
        Rows<TravelChatData> TravelHintList;
        Rows<WorkChatData> WorkHintList;
        Rows<NoTimeGoOutChatData> NoTimeGoOutChatList;

        Index<std::string, TouchData> TouchDataDic;
        Index<std::string, CustomTouchPartData> CustomTouchPartDic;
        Groups<std::string, TouchChatData> Part2TouchChatsDic;
        Groups<ESwipeType, SwipeChatData> SwipeChatsDic;
        Groups<GoOutType, GoOutStoryData> GoOutStoryDic;
        engine::Dictionary<std::string, std::string> partID2touchPart;

        Index<std::string, AnimationData> AnimationDic;

        Rows<NPCData> NPCDataList;
        Index<std::string, NPCData> NPCDataNameDic;

        Rows<GreetChatData> GreetChatList;
        Groups<std::string, WeatherChatData> WeatherChatDic;
        Rows<WeatherInfoData> WeatherInfoList;
        Rows<CongratulateChatData> CongratulateChatList;
        Rows<EnterGameChatData> EnterGameChatList;
        Rows<BackGameChatData> BackGameChatList;

        Index<std::string, ChatSujectData> SearchSujectDic;
        Index<std::string, SearchWordsData> SearchDic;
        Index<std::string, SearchWordsData> DefaultSearchDic;
        Groups<std::string, CustomChatData> FirstSearchChatDic;
        Groups<std::string, CustomChatData> CommonSearchChatDic;
        Rows<BoringChatData> BoringChatList;
        Rows<NotSearchChatData> NotSearchChatList;
        Index<std::string, ChatSubjectQuestionData> ChatSujectQuestionDic;
        engine::Dictionary<EChatSubject, std::vector<std::string>> ChatSujectQuestionListDic;
        Index<std::string, ChatSubjectAnsowerData> ChatSubjectAnsowerDic;
        Groups<std::string, ChatSubjectAnsowerData> AnsowerDataListDic;

        Rows<BgCharacterTypeData> BgCharacterTypeList;
        Index<std::string, BgCharacterData> BgCharacterDic;
        Groups<ECharacterType, BgCharacterData> BgCharacterListDic;

        Index<std::string, NPCNoteData> NpcNoteId2DataDic;
        Groups<std::string, NPCNoteData> Section2NPCNoteListDic;
        // For the lookups that take the first row of a kind.
        Index<std::string, SectionData> sectionById;
        Index<ENPCType, NPCData> npcByType;
        Index<GoOutType, GoOutData> goOutByType;
    };
    Indexes indexes_;
    // Never filled by any table.
    Index<std::string, LadderRewardData> ladderGroupRewardDictionary_;
    Index<LadderTournamentGroup, LadderGroupData> ladderGroupDataDictionary_;
    Index<std::string, LadderMissionData> ladderMissionDataDictionary_;
};

}  // namespace Vantor::Quillan
