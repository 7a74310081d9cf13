#pragma once
// Node: one line of the chat story (a companion's line, a choice, a title, an identity question,
// ...). Its GUID, unique across the story, is how the player document, the story cursor and the
// chat box name it; 0 names no node, and 1 is kept by the cursor to mean "a choice among the
// current node's children". Nodes are read from the section graphs, where a member the JSON
// leaves out keeps the default below; the members the rules do not read are carried whole.
//
// A node travels inside requests as an object: its JSON form, as BSON (NetBufferExtension's
// WriteObject and ReadObject<Node>), which carries every member below and reads back equal. The
// two lists that may be absent (crazyNodes, badNodes) stay absent.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/story/GustureType.h"
#include "data/story/InsaneSkipItem.h"
#include "data/story/MedicineSkipItem.h"
#include "data/story/ShowType.h"
#include "data/story/SleepType.h"
#include "data/story/TextType.h"
#include "data/tables/TableRecord.h"
#include "engine/core/Dictionary.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

// Defaults that are not zero: textType Model, showType Paragraph, gustureType Null,
// wordsPerSecond 50, showTime 0.2, reduceMinute 10. Absent texts are none.
#define QUILLAN_NODE_MEMBERS(X) \
    X(Field, NewSection,        bool) \
    X(Field, GUID,              int32_t) \
    X(Field, id,                std::optional<std::string>) \
    X(Field, text,              std::optional<std::string>) \
    X(Field, roleName,          std::optional<std::string>) \
    X(Field, textType,          ::Vantor::Quillan::TextType) \
    X(Field, showType,          ::Vantor::Quillan::ShowType) \
    X(Field, gustureType,       ::Vantor::Quillan::GustureType) \
    X(Field, wordsPerSecond,    int32_t) \
    X(Field, waitTime,          float) \
    X(Field, showTime,          float) \
    X(Field, insane,            int32_t) \
    X(Field, achievementID,     std::optional<std::string>) \
    X(Field, favor,             int32_t) \
    X(Field, favorNpc,          std::optional<std::string>) \
    X(Field, isHesagram,        bool) \
    X(Field, hesagramLevel,     std::optional<std::string>) \
    X(Field, saveNode,          bool) \
    X(Field, skipWaitTime,      float) \
    X(List, skipNodeIdList,     engine::List<std::string>) \
    X(Field, specialNode,       std::optional<std::string>) \
    X(Field, saveChoose,        int32_t) \
    X(Dictionary, checkSkip,    engine::Dictionary<int32_t, int32_t>) \
    X(Field, endWaitTime,       double) \
    X(Field, currentSection,    int32_t) \
    X(Field, currentPassage,    int32_t) \
    X(Field, bgm,               std::optional<std::string>) \
    X(Field, endBgm,            std::optional<std::string>) \
    X(Field, sfx,               std::optional<std::string>) \
    X(Field, sfxTime,           int32_t) \
    X(Field, screenShake,       bool) \
    X(OptionalList, crazyNodes, engine::List<int32_t>) \
    X(OptionalList, badNodes,   engine::List<int32_t>) \
    X(Field, ending,            std::optional<std::string>) \
    X(Field, passageEnd,        bool) \
    X(Field, isshowside,        bool) \
    X(Field, SleepType,         ::Vantor::Quillan::SleepType) \
    X(Field, medicineCount,     int32_t) \
    X(Field, medicineID,        std::optional<std::string>) \
    X(List, medicineSkipItems,  engine::List<std::shared_ptr<::Vantor::Quillan::MedicineSkipItem>>) \
    X(Field, reduceMinute,      int32_t) \
    X(Field, bgName,            std::optional<std::string>) \
    X(Field, coverImage,        std::optional<std::string>) \
    X(Field, randomBG,          bool) \
    X(Field, randomChoice,      bool) \
    X(Field, endAllSection,     bool) \
    X(Field, enterMap,          bool) \
    X(Field, mapIndex,          int32_t) \
    X(Field, NeedClueID,        std::optional<std::string>) \
    X(Field, GetBagItem,        std::optional<std::string>) \
    X(Field, leftIcon,          std::optional<std::string>) \
    X(List, insaneSkipList,     engine::List<std::shared_ptr<::Vantor::Quillan::InsaneSkipItem>>) \
    X(Field, Animation,         std::optional<std::string>)

class Node final : public engine::Object {
    QUILLAN_WRITABLE_RECORD(Node, engine::Object, QUILLAN_NODE_MEMBERS)
public:
    Node();
};

}  // namespace Vantor::Quillan
