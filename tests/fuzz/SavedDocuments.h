/*
 * Holds one JSON literal each for the player, inventory and state records. In SaveFuzzing.h,
 * kSavedRecords pairs each literal with its record type; AddSavedRecords then parses it, writes it
 * out again with SaveHelper::ToJson and seals the result, so the line breaks and spacing here do
 * not reach a seed. The parsed record is dereferenced there without a check, so every literal has
 * to stay readable as its type.
 */
#pragma once
// The three documents as a save holds them, with something in every part, for the targets that
// make their seeds from saved documents. Enumerations are numbers, which the reader also takes.

#include <string_view>

namespace fuzz {

// StoryIndexDic carries a negative index beside a positive one, and the Chinese names put
// multi-byte UTF-8 into the seeds. Key spellings such as Favority and CurFavoraty belong to the
// save format.
inline constexpr std::string_view kPlayerSave = R"({
  "UserID": "u-1024", "Username": "Mira", "Gold": 1200, "Diamond": 45, "TriggerTutorialState": 3,
  "LastSignTime": "2026-03-01T08:30:00", "SignDays": 4, "IsBusying": 1, "Favority": 80, "Memory": 12,
  "Name": "小雨", "CurrentNode": 1001, "NextNode": 1002, "CurrentSection": "第一章_初见成谜", "BgInfoIndex": 2,
  "NpcAction": {"ActionState": 1, "StartActiveTime": "2026-03-01T08:00:00", "CurFavoraty": 30, "FavoratyCap": 100,
                "PartCloths": {"Cloth": "Style_Cloth_01", "HairStyle": "Style_Hair_01"},
                "StoryIndexDic": {"Travel": 2, "Learn": -1}},
  "PetAction": {"CurMemory": 5, "PartCloths": {"Headwear": "Style_Headwear_01"}},
  "WelfareInfo": {"DrawTimes": 2, "DailyRestTimes": 1, "LastDrawTime": "2026-02-28T21:00:00"},
  "UnlockGameModel": {"UnlockedPlay": true, "UnlockedLearn": true},
  "TouchPetChatInfo": {"SectionID": "Touch_Pet_01", "Index": 3, "LoopCount": 1}})";

// RoadItems covers the empty map, while S2 and DailyRewardTargetItem cover entries with some
// fields left out. Map keys mostly repeat a field of their entry, but the album 春日 is keyed apart
// from its AlbumId, Album_01.
inline constexpr std::string_view kInventorySave = R"({
  "CharacterItems": {"Char_01": {"ItemID": "Char_01", "IsNewFlag": true}},
  "TailItems": {"Tail_01": {"ItemID": "Tail_01"}},
  "RoadItems": {},
  "SectionItems": {"S1": {"SectionTitle": "第一章", "Index": 1, "Title": "S1", "UnlockDateTime": "2026-03-01T09:00:00",
                          "IsNew": true},
                   "S2": {"SectionTitle": "第一章", "Index": 2, "Title": "S2"}},
  "GachaboxTargetRewardItem": {"ItemType": 3, "ItemID": "Style_Cloth_02", "ItemAmount": 1},
  "DailyRewardTargetItem": {"ItemAmount": 5},
  "ClothItems": {"Style_Cloth_01": {"PartType": 1, "ItemId": "Style_Cloth_01"},
                 "Style_Hair_01": {"PartType": 2, "ItemId": "Style_Hair_01", "IsNew": true}},
  "AlbumItems": {"春日": {"AlbumId": "Album_01", "IsNew": true}},
  "BgCharacterItems": {"Bg_01": {"CharacterId": "Bg_01"}}})";

// JSON object keys are strings, so numeric ids appear twice: key "101" holds LevelID 101. Notes
// nests deepest, from a date to two dictionaries keyed by Index. Proficiency is the only fraction
// in the three literals, and 0.25 is exact in binary.
inline constexpr std::string_view kStateSave = R"({
  "TutorialState": 2, "TutorialFlag": 5,
  "LevelChapterStates": {"1": {"LevelChapterID": 1, "FinishLevelAmount": 2, "UnlockLevelAmount": 3}},
  "LevelStates": {"101": {"LevelID": 101, "BestStarLevel": 2, "BestScore": 3400, "UnlockState": 1},
                  "102": {"LevelID": 102}},
  "AvatarMissions": {"7": {"MissionID": 7, "CurrentValue": 1}},
  "AdItemStates": {"Ad_Gold": {"ItemID": "Ad_Gold", "ViewCount": 2, "StartTime": "2026-03-01T10:00:00"}},
  "DailyMissions": {"1": {"MissionID": 1, "CurrentValue": 3, "State": 1}},
  "AchievementMissions": {"20": {"MissionID": 20, "Level": 2, "CurrentValue": 9}},
  "PlayerLevelMissions": {},
  "Clothings": {"Style_Cloth_01": {"ClothingId": "Style_Cloth_01"}},
  "Books": {"Book_01": {"Name": "Book_01", "LearnState": 1, "Proficiency": 0.25, "LearnTimes": 2}},
  "Travels": {"Travel": {"Name": "Travel", "StartTime": "2026-03-01T09:00:00", "OutType": 2}},
  "Notes": {"2026-03-01": {"UpdateFlag": 1, "NoteDic": {"0": {"Index": 0, "Content": "晴", "Owener": "Lead"}},
                           "NoteNPCDic": {"1": {"Index": 1, "Content": "Hello"}}}},
  "Gifts": {"Gift_01": {"Id": "Gift_01", "IsNew": true}},
  "SearchChatInfos": {"Food": {"SearchId": "Food", "SearchCount": 1, "NextPatientTime": "2026-03-01T12:00:00"}}})";

}  // namespace fuzz
