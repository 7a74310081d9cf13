/*
 * Builds story nodes from JSON text and checks them at two points: straight after parsing, where
 * members left out must hold their defaults, and after a trip through a message buffer. Whole
 * nodes are compared by turning both back into JSON text, so one string comparison covers every
 * member that text carries. Typed checks beside it pin down exact values and the difference
 * between an absent list and an empty one.
 */
#include "data/story/Node.h"

#include <gtest/gtest.h>

#include "framework/messages/MessageBuffer.h"
#include "framework/messages/NetBufferExtension.h"
#include "framework/json/JsonExtension.h"

namespace {

using Vantor::JsonExtension;
using Vantor::MessageBuffer;
using Vantor::NetBufferExtension;
using Vantor::Quillan::GustureType;
using Vantor::Quillan::Node;
using Vantor::Quillan::ShowType;
using Vantor::Quillan::SleepType;
using Vantor::Quillan::TextType;

TEST(Node, MembersTheJsonLeavesOutKeepTheirDefaults) {
    const auto node = JsonExtension::FromJson<Node>(R"({"GUID": 1005, "id": "N005", "textType": "Fox"})");
    EXPECT_EQ(node->GUID(), 1005);
    EXPECT_EQ(node->textType(), TextType::Fox);
    EXPECT_FLOAT_EQ(node->showTime(), 0.2f);
    EXPECT_EQ(node->reduceMinute(), 10);
    EXPECT_EQ(node->wordsPerSecond(), 50);
    EXPECT_EQ(node->showType(), ShowType::Paragraph);
    EXPECT_EQ(node->gustureType(), GustureType::Null);
    EXPECT_EQ(node->SleepType(), SleepType::CountDown);
    EXPECT_FALSE(node->passageEnd());
    EXPECT_EQ(node->text(), std::nullopt);
    EXPECT_EQ(node->Animation(), std::nullopt);
    // Lists the Part gives as empty are there and empty; the two it gives as none are absent.
    EXPECT_TRUE(node->skipNodeIdList().empty());
    EXPECT_TRUE(node->medicineSkipItems().empty());
    EXPECT_TRUE(node->insaneSkipList().empty());
    EXPECT_EQ(node->checkSkip().Count(), 0u);
    EXPECT_EQ(node->crazyNodes(), nullptr);
    EXPECT_EQ(node->badNodes(), nullptr);

    // A node built in code and one read from an empty object must print the same text. This
    // catches a default that is changed for one way of making a node but not for the other.
    const Node made;
    EXPECT_EQ(JsonExtension::ToJson(made), JsonExtension::ToJson(*JsonExtension::FromJson<Node>("{}")));
}

// Every member away from its default, so that a member the wire form lost or altered shows.
constexpr const char* kFullNode = R"({
  "NewSection": true, "GUID": 2042, "id": "N042", "text": "line\r\nbreak", "roleName": "阿绒",
  "textType": "Identity", "showType": "Gesture", "gustureType": "Left", "wordsPerSecond": 12,
  "waitTime": 1.5, "showTime": 0.75, "insane": -3, "achievementID": "A1", "favor": 7, "favorNpc": "Lead",
  "isHesagram": true, "hesagramLevel": "H2", "saveNode": true, "skipWaitTime": 2.25,
  "skipNodeIdList": ["N043", "N044"], "specialNode": "S", "saveChoose": 2, "checkSkip": {"5": 6, "-1": 9},
  "endWaitTime": 3.125, "currentSection": 4, "currentPassage": 1, "bgm": "bgm_a", "endBgm": "bgm_b",
  "sfx": "sfx_c", "sfxTime": 11, "screenShake": true, "crazyNodes": [2050, 2051], "badNodes": [],
  "ending": "E", "passageEnd": true, "isshowside": true, "SleepType": "Sleep", "medicineCount": 3,
  "medicineID": "M", "medicineSkipItems": [{"MinValue": 1, "MaxValue": 2, "SkipNodeID": 2060}],
  "reduceMinute": 25, "bgName": "bg", "coverImage": "cover", "randomBG": true, "randomChoice": true,
  "endAllSection": true, "enterMap": true, "mapIndex": 8, "NeedClueID": "clue", "GetBagItem": "bag",
  "leftIcon": "icon", "insaneSkipList": [{"needID": 1, "minValue": 2, "maxValue": 3, "skipNodeID": 2070}],
  "Animation": "Wave"
})";

TEST(Node, TravelsAsBsonAndReadsBackEqual) {
    const auto node = JsonExtension::FromJson<Node>(kFullNode);
    const std::string json = JsonExtension::ToJson(*node);
    // The count guards the sample itself. A member added to the JSON form makes this fail until
    // kFullNode gets a value for it, since otherwise the round trip below would test that member
    // only at its default.
    ASSERT_EQ(JsonExtension::FromJson(json).size(), 53u);  // every member is in the form

    MessageBuffer buffer;
    NetBufferExtension::WriteObject(buffer, node.get());
    // Reading starts from a second buffer that is given nothing but the bytes, so no position or
    // other state of the writing buffer can help the read.
    MessageBuffer reader;
    reader.Assign(buffer.Bytes());
    const std::unique_ptr<Node> back = NetBufferExtension::ReadObject<Node>(reader);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(JsonExtension::ToJson(*back), json);
    // The text comparison above would also pass if the first parse had already lost the carriage
    // return, because both sides would then lack it. Comparing with a literal settles that both
    // characters of the break are kept.
    EXPECT_EQ(back->text(), "line\r\nbreak");
    ASSERT_NE(back->crazyNodes(), nullptr);
    EXPECT_EQ(back->crazyNodes()->Items(), (std::vector<int32_t>{2050, 2051}));

    // A default node keeps its absent lists absent and its defaults across the wire.
    const Node plain;
    MessageBuffer plainBuffer;
    NetBufferExtension::WriteObject(plainBuffer, &plain);
    MessageBuffer plainReader;
    plainReader.Assign(plainBuffer.Bytes());
    const std::unique_ptr<Node> plainBack = NetBufferExtension::ReadObject<Node>(plainReader);
    EXPECT_EQ(plainBack->crazyNodes(), nullptr);
    EXPECT_EQ(JsonExtension::ToJson(*plainBack), JsonExtension::ToJson(plain));
}

}  // namespace
