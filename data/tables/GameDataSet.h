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
// The 28 tables load in a fixed order. Each index has its duplicate policy: most are unique (a
// second row with the key stops the load), a few keep the first row of a key or the last one (a
// replaced value keeps its key's first position). Dictionaries enumerate in the order their keys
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

#include <array>
#include <cstdint>
#include <memory>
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

    static constexpr size_t kTableCount = 28;
    // The table assets in load order, as paths for the data loader.
    static const std::array<const char*, kTableCount>& TablePaths();
    // The root record of each table, in the same order.
    static const std::array<const engine::TypeInfo*, kTableCount>& TableTypes();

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

    // 1: "Common/KPIConfig"
    const Index<KPIType, KPIConfig>& kpiConfigDictionary() const { return kpiConfigDictionary_; }

    // 2: "Common/CurrencyItems"
    const Index<std::string, CurrencyItemData>& currencyItemDataDictionary() const {
        return currencyItemDataDictionary_;
    }

    // 3: "Common/CharacterItems"
    const Index<std::string, CharacterItemData>& characterItemDataDictionary() const {
        return characterItemDataDictionary_;
    }

    // 4: "Common/Level"
    const Index<int32_t, LevelChapterData>& levelChapterDataDictionary() const { return levelChapterDataDictionary_; }
    const Index<int32_t, LevelData>& levelDataDictionary() const { return levelDataDictionary_; }
    const Index<int32_t, LevelTaskData>& levelTaskDic() const { return levelTaskDic_; }

    // 5: "Common/FragmentItems"
    const Index<std::string, FragmentItemData>& fragmentItemDataDictionary() const {
        return fragmentItemDataDictionary_;
    }

    // 6: "Common/EndlessData"
    const Index<std::string, EndlessLevelData>& endlessLevelDataDictionary() const {
        return endlessLevelDataDictionary_;
    }

    // 7: "Common/AdvertisementData"
    const Index<std::string, AdvertisementItem>& advertisementItemDictionary() const {
        return advertisementItemDictionary_;
    }
    const Index<AdCategory, AdvertisementItem>& advertisementItemCategoryDictionary() const {
        return advertisementItemCategoryDictionary_;
    }

    // 8: "Common/ShopItems"
    const Index<std::string, ShopItemData>& shopItemDataDictionary() const { return shopItemDataDictionary_; }

    // 9: "Common/ReviveItemData"
    const Index<int32_t, ReviveItemData>& reviveItemDataDictionary() const { return reviveItemDataDictionary_; }

    // 10: "Common/DailyRewardData"
    const Index<int32_t, DailyRewardData>& dailyRewardDataDictionary() const { return dailyRewardDataDictionary_; }

    // 11: "Common/MissionData"
    const Index<int32_t, DailyMissionData>& dailyMissionDataDictionary() const { return dailyMissionDataDictionary_; }
    const Index<int32_t, AchievementMissionData>& achievementMissionDataDictionary() const {
        return achievementMissionDataDictionary_;
    }
    const Groups<DailyMissionType, DailyMissionData>& dailyMissionGroupDictionary() const {
        return dailyMissionGroupDictionary_;
    }

    // 12: "Common/PlayerLevelData"
    const Index<int32_t, PlayerLevelData>& playerLevelDictionary() const { return playerLevelDictionary_; }
    const Index<int32_t, PlayerMissionData>& playerMissionDictionary() const { return playerMissionDictionary_; }

    // 13: "Common/WeatherAndDateEventData"
    const Index<std::string, WeatherAndDateEventData>& weatherOrDateEventDictionary() const {
        return weatherOrDateEventDictionary_;
    }

    // 14: "Common/QueryData"
    const Index<std::string, QueryData>& QueryItemDictionary() const { return QueryItemDictionary_; }

    // 15: "Common/ClothespressData"
    const Index<std::string, PartData>& PartDictionart() const { return PartDictionart_; }
    const Index<std::string, StyleData>& StyleDictionart() const { return StyleDictionart_; }
    const Groups<std::string, StyleData>& PartType2StylesDic() const { return PartType2StylesDic_; }
    const Rows<StyleData>& DefaultStyleList() const { return DefaultStyleList_; }

    // 16: "Common/BookData"
    const Index<std::string, SubjectData>& SubjectDictionart() const { return SubjectDictionart_; }
    const Index<std::string, BookData>& BookDictionart() const { return BookDictionart_; }
    const Groups<SubjectType, BookData>& Subject2BookListDic() const { return Subject2BookListDic_; }
    const Rows<NoLearnTimeChatData>& NoLearnTimeChatList() const { return NoLearnTimeChatList_; }
    const Groups<std::string, LearningChatData>& BookLearnChatDic() const { return BookLearnChatDic_; }
    const Rows<CDTimeLearnChatData>& CDTimeLearnChatList() const { return CDTimeLearnChatList_; }

    // 17: "Common/WelfareData"
    const Index<int32_t, WelfareData>& WelfareDictionart() const { return WelfareDictionart_; }

    // 18: "Common/SectionData"
    const Index<std::string, ChapterData>& ChapterDataDic() const { return ChapterDataDic_; }
    const Index<std::string, SectionData>& SectionDataDic() const { return SectionDataDic_; }
    const Groups<std::string, SectionData>& SectionTitleListDic() const { return SectionTitleListDic_; }
    const Rows<SectionData>& SectionFirstDataList() const { return SectionFirstDataList_; }
    const Rows<CDTimeChatData>& CDTimeChatDataList() const { return CDTimeChatDataList_; }
    const Rows<BgInfoChatData>& BgInfoChatDataList() const { return BgInfoChatDataList_; }
    const Groups<std::string, BgInfoChatData>& Title2BgInfoChatDic() const { return Title2BgInfoChatDic_; }
    const Rows<NPCAppearLeaveChatData>& NPCTrackChatDataList() const { return NPCTrackChatDataList_; }
    const Rows<PetTouchLeadChatData>& PetTouchLeadChatDataList() const { return PetTouchLeadChatDataList_; }
    const Rows<PetTouchPetChatData>& PetTouchPetChatDataList() const { return PetTouchPetChatDataList_; }
    const Groups<std::string, PetTouchPetChatData>& PetTouchPetChatDic() const { return PetTouchPetChatDic_; }

    // 19: "Common/GiftData"
    const Index<std::string, GiftData>& GiftDictionart() const { return GiftDictionart_; }

    // 20: "Common/AlbumData"
    const Index<std::string, AlbumData>& AlbumDictionart() const { return AlbumDictionart_; }

    // 21: "Common/TravelData"
    const Rows<TravelData>& GoOutHintList() const { return GoOutHintList_; }
    const Rows<GoOutData>& GoOutDataList() const { return GoOutDataList_; }
    const Rows<TravelChatData>& TravelHintList() const { return TravelHintList_; }
    const Rows<WorkChatData>& WorkHintList() const { return WorkHintList_; }
    const Rows<NoTimeGoOutChatData>& NoTimeGoOutChatList() const { return NoTimeGoOutChatList_; }

    // 22: "Common/TouchChatData"
    const Index<std::string, TouchData>& TouchDataDic() const { return TouchDataDic_; }
    const Index<std::string, CustomTouchPartData>& CustomTouchPartDic() const { return CustomTouchPartDic_; }
    const Groups<std::string, TouchChatData>& Part2TouchChatsDic() const { return Part2TouchChatsDic_; }
    const Groups<ESwipeType, SwipeChatData>& SwipeChatsDic() const { return SwipeChatsDic_; }
    const Groups<GoOutType, GoOutStoryData>& GoOutStoryDic() const { return GoOutStoryDic_; }
    const engine::Dictionary<std::string, std::string>& partID2touchPart() const { return partID2touchPart_; }

    // 23: "Common/AnimationData"
    const Index<std::string, AnimationData>& AnimationDic() const { return AnimationDic_; }

    // 24: "Common/NPCData"
    const Rows<NPCData>& NPCDataList() const { return NPCDataList_; }
    const Index<std::string, NPCData>& NPCDataNameDic() const { return NPCDataNameDic_; }

    // 25: "Common/DailyChatData"
    const Rows<GreetChatData>& GreetChatList() const { return GreetChatList_; }
    const Groups<std::string, WeatherChatData>& WeatherChatDic() const { return WeatherChatDic_; }
    const Rows<WeatherInfoData>& WeatherInfoList() const { return WeatherInfoList_; }
    const Rows<CongratulateChatData>& CongratulateChatList() const { return CongratulateChatList_; }
    const Rows<EnterGameChatData>& EnterGameChatList() const { return EnterGameChatList_; }
    const Rows<BackGameChatData>& BackGameChatList() const { return BackGameChatList_; }

    // 26: "Common/CustomChatData"
    const Index<std::string, ChatSujectData>& SearchSujectDic() const { return SearchSujectDic_; }
    const Index<std::string, SearchWordsData>& SearchDic() const { return SearchDic_; }
    const Index<std::string, SearchWordsData>& DefaultSearchDic() const { return DefaultSearchDic_; }
    const Groups<std::string, CustomChatData>& FirstSearchChatDic() const { return FirstSearchChatDic_; }
    const Groups<std::string, CustomChatData>& CommonSearchChatDic() const { return CommonSearchChatDic_; }
    const Rows<BoringChatData>& BoringChatList() const { return BoringChatList_; }
    const Rows<NotSearchChatData>& NotSearchChatList() const { return NotSearchChatList_; }
    const Index<std::string, ChatSubjectQuestionData>& ChatSujectQuestionDic() const { return ChatSujectQuestionDic_; }
    const engine::Dictionary<EChatSubject, std::vector<std::string>>& ChatSujectQuestionListDic() const {
        return ChatSujectQuestionListDic_;
    }
    const Index<std::string, ChatSubjectAnsowerData>& ChatSubjectAnsowerDic() const { return ChatSubjectAnsowerDic_; }
    const Groups<std::string, ChatSubjectAnsowerData>& AnsowerDataListDic() const { return AnsowerDataListDic_; }

    // 27: "Common/BgCharacterData"
    const Rows<BgCharacterTypeData>& BgCharacterTypeList() const { return BgCharacterTypeList_; }
    const Index<std::string, BgCharacterData>& BgCharacterDic() const { return BgCharacterDic_; }
    const Groups<ECharacterType, BgCharacterData>& BgCharacterListDic() const { return BgCharacterListDic_; }

    // 28: "Common/NPCNoteData"
    const Index<std::string, NPCNoteData>& NpcNoteId2DataDic() const { return NpcNoteId2DataDic_; }
    const Groups<std::string, NPCNoteData>& Section2NPCNoteListDic() const { return Section2NPCNoteListDic_; }

private:
    class Loader;

    bool LoadData();

    bool initialized_ = false;
    DataManager* dm_ = nullptr;
    std::string loadError_;
    std::string stoppedAt_;
    // Which tables had their indexes set up by the last load.
    std::array<bool, kTableCount> tableStarted_{};
    // The loaded containers, which own the rows the indexes point at.
    std::array<std::shared_ptr<engine::Object>, kTableCount> tables_;
    const IDressUpMap* dressUpMap_ = nullptr;

    // 1
    Index<KPIType, KPIConfig> kpiConfigDictionary_;
    // 2
    Index<std::string, CurrencyItemData> currencyItemDataDictionary_;
    // 3
    Index<std::string, CharacterItemData> characterItemDataDictionary_;
    // 4
    Index<int32_t, LevelChapterData> levelChapterDataDictionary_;
    Index<int32_t, LevelData> levelDataDictionary_;
    Index<int32_t, LevelTaskData> levelTaskDic_;
    // 5
    Index<std::string, FragmentItemData> fragmentItemDataDictionary_;
    // 6
    Index<std::string, EndlessLevelData> endlessLevelDataDictionary_;
    // 7
    Index<std::string, AdvertisementItem> advertisementItemDictionary_;
    Index<AdCategory, AdvertisementItem> advertisementItemCategoryDictionary_;
    // 8
    Index<std::string, ShopItemData> shopItemDataDictionary_;
    // 9
    Index<int32_t, ReviveItemData> reviveItemDataDictionary_;
    // 10
    Index<int32_t, DailyRewardData> dailyRewardDataDictionary_;
    // 11
    Index<int32_t, DailyMissionData> dailyMissionDataDictionary_;
    Index<int32_t, AchievementMissionData> achievementMissionDataDictionary_;
    Groups<DailyMissionType, DailyMissionData> dailyMissionGroupDictionary_;
    // 12
    Index<int32_t, PlayerLevelData> playerLevelDictionary_;
    Index<int32_t, PlayerMissionData> playerMissionDictionary_;
    // 13
    Index<std::string, WeatherAndDateEventData> weatherOrDateEventDictionary_;
    // 14
    Index<std::string, QueryData> QueryItemDictionary_;
    // 15
    Index<std::string, PartData> PartDictionart_;
    Index<std::string, StyleData> StyleDictionart_;
    Groups<std::string, StyleData> PartType2StylesDic_;
    Rows<StyleData> DefaultStyleList_;
    // 16
    Index<std::string, SubjectData> SubjectDictionart_;
    Index<std::string, BookData> BookDictionart_;
    Groups<SubjectType, BookData> Subject2BookListDic_;
    Rows<NoLearnTimeChatData> NoLearnTimeChatList_;
    Groups<std::string, LearningChatData> BookLearnChatDic_;
    Rows<CDTimeLearnChatData> CDTimeLearnChatList_;
    // 17
    Index<int32_t, WelfareData> WelfareDictionart_;
    // 18
    Index<std::string, ChapterData> ChapterDataDic_;
    Index<std::string, SectionData> SectionDataDic_;
    Groups<std::string, SectionData> SectionTitleListDic_;
    Rows<SectionData> SectionFirstDataList_;
    Rows<CDTimeChatData> CDTimeChatDataList_;
    Rows<BgInfoChatData> BgInfoChatDataList_;
    Groups<std::string, BgInfoChatData> Title2BgInfoChatDic_;
    Rows<NPCAppearLeaveChatData> NPCTrackChatDataList_;
    Rows<PetTouchLeadChatData> PetTouchLeadChatDataList_;
    Rows<PetTouchPetChatData> PetTouchPetChatDataList_;
    Groups<std::string, PetTouchPetChatData> PetTouchPetChatDic_;
    // 19
    Index<std::string, GiftData> GiftDictionart_;
    // 20
    Index<std::string, AlbumData> AlbumDictionart_;
    // 21
    Rows<TravelData> GoOutHintList_;
    Rows<GoOutData> GoOutDataList_;
    Rows<TravelChatData> TravelHintList_;
    Rows<WorkChatData> WorkHintList_;
    Rows<NoTimeGoOutChatData> NoTimeGoOutChatList_;
    // 22
    Index<std::string, TouchData> TouchDataDic_;
    Index<std::string, CustomTouchPartData> CustomTouchPartDic_;
    Groups<std::string, TouchChatData> Part2TouchChatsDic_;
    Groups<ESwipeType, SwipeChatData> SwipeChatsDic_;
    Groups<GoOutType, GoOutStoryData> GoOutStoryDic_;
    engine::Dictionary<std::string, std::string> partID2touchPart_;
    // 23
    Index<std::string, AnimationData> AnimationDic_;
    // 24
    Rows<NPCData> NPCDataList_;
    Index<std::string, NPCData> NPCDataNameDic_;
    // 25
    Rows<GreetChatData> GreetChatList_;
    Groups<std::string, WeatherChatData> WeatherChatDic_;
    Rows<WeatherInfoData> WeatherInfoList_;
    Rows<CongratulateChatData> CongratulateChatList_;
    Rows<EnterGameChatData> EnterGameChatList_;
    Rows<BackGameChatData> BackGameChatList_;
    // 26
    Index<std::string, ChatSujectData> SearchSujectDic_;
    Index<std::string, SearchWordsData> SearchDic_;
    Index<std::string, SearchWordsData> DefaultSearchDic_;
    Groups<std::string, CustomChatData> FirstSearchChatDic_;
    Groups<std::string, CustomChatData> CommonSearchChatDic_;
    Rows<BoringChatData> BoringChatList_;
    Rows<NotSearchChatData> NotSearchChatList_;
    Index<std::string, ChatSubjectQuestionData> ChatSujectQuestionDic_;
    engine::Dictionary<EChatSubject, std::vector<std::string>> ChatSujectQuestionListDic_;
    Index<std::string, ChatSubjectAnsowerData> ChatSubjectAnsowerDic_;
    Groups<std::string, ChatSubjectAnsowerData> AnsowerDataListDic_;
    // 27
    Rows<BgCharacterTypeData> BgCharacterTypeList_;
    Index<std::string, BgCharacterData> BgCharacterDic_;
    Groups<ECharacterType, BgCharacterData> BgCharacterListDic_;
    // 28
    Index<std::string, NPCNoteData> NpcNoteId2DataDic_;
    Groups<std::string, NPCNoteData> Section2NPCNoteListDic_;
    // Never filled by any table.
    Index<std::string, LadderRewardData> ladderGroupRewardDictionary_;
    Index<LadderTournamentGroup, LadderGroupData> ladderGroupDataDictionary_;
    Index<std::string, LadderMissionData> ladderMissionDataDictionary_;
    // Built at load for the lookups that take the first row of a kind.
    Index<std::string, SectionData> sectionById_;
    Index<ENPCType, NPCData> npcByType_;
    Index<GoOutType, GoOutData> goOutByType_;
};

}  // namespace Vantor::Quillan
