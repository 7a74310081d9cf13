/*
 * Checks the two forms a payload record takes, JSON text and the contents of a message buffer. The
 * first test sets the members of two records itself; the second runs a list of record types
 * through one template, with filled objects and expected texts from the shared samples. Records
 * are mostly compared through their JSON text, so a member missing from that text would also go
 * unnoticed in the comparison after the wire.
 */
#include "services/client/PayloadRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/messages/MessageBuffer.h"
#include "framework/messages/NetBufferExtension.h"
#include "framework/json/JsonExtension.h"
#include "services/client/FreeGachaboxCountdownMessage.h"
#include "services/client/LevelEndMessage.h"
#include "tests/services/client/ServiceSamples.h"

using Vantor::JsonExtension;
using Vantor::MessageBuffer;
using Vantor::NetBufferExtension;
using Vantor::Quillan::FreeGachaboxCountdownMessage;
using Vantor::Quillan::GachaboxType;
using Vantor::Quillan::KPIType;
using Vantor::Quillan::LevelEndMessage;
using Vantor::Quillan::LevelStarNumber;

// The members are the keys, lists and dictionaries start empty, and an object comes back whole.
TEST(PayloadRecord, TravelsAsAnObjectKeyedByItsMemberNames) {
    LevelEndMessage level;
    EXPECT_EQ(level.valueDictionary.Count(), 0u);
    level.starNumber = LevelStarNumber::Two;
    level.gachaboxGrade = GachaboxType::Advance;
    level.valueDictionary.Add(KPIType::Score, 1200);
    level.valueDictionary.Add(KPIType::TimeTicks, 9);
    // Enumeration members show as numbers, Two as 2 and Advance as 3, while enumeration keys of a
    // dictionary show by name.
    EXPECT_EQ(JsonExtension::ToJson(level), R"({"starNumber":2,"gachaboxGrade":3,"valueDictionary":{"Score":1200,"TimeTicks":9}})");

    FreeGachaboxCountdownMessage countdown;
    countdown.FreeType = GachaboxType::Normal;
    countdown.HasCountdown = true;
    countdown.Countdown = engine::TimeSpan::FromMinutes(90);

    MessageBuffer buffer;
    NetBufferExtension::WriteObject(buffer, &level);
    // Two objects share one buffer, so each read must stop exactly where its object ends, and the
    // reads must follow the order of the writes.
    NetBufferExtension::WriteObject(buffer, &countdown);
    const auto levelBack = NetBufferExtension::ReadObject<LevelEndMessage>(buffer);
    const auto countdownBack = NetBufferExtension::ReadObject<FreeGachaboxCountdownMessage>(buffer);
    ASSERT_TRUE(levelBack && countdownBack);
    EXPECT_EQ(JsonExtension::ToJson(*levelBack), JsonExtension::ToJson(level));
    EXPECT_EQ(countdownBack->FreeType, GachaboxType::Normal);
    EXPECT_TRUE(countdownBack->HasCountdown);
    EXPECT_EQ(countdownBack->Countdown, engine::TimeSpan::FromMinutes(90));
}

namespace {

// Built empty, a record shows every member under its name, in declaration order, with empty lists
// and dictionaries; filled, it comes back whole from its JSON form and from the wire.
template <class R>
void ExpectRecordForms() {
    SCOPED_TRACE(R::StaticType().Name());
    const auto& json = testsupport::kPayloadJson<R>;
    EXPECT_EQ(JsonExtension::ToJson(R{}), json.empty);
    const auto filled = testsupport::FilledPayload<R>();
    EXPECT_EQ(JsonExtension::ToJson(*filled), json.filled);

    MessageBuffer buffer;
    NetBufferExtension::WriteObject(buffer, filled.get());
    const auto back = NetBufferExtension::ReadObject<R>(buffer);
    ASSERT_TRUE(back);
    EXPECT_EQ(JsonExtension::ToJson(*back), json.filled);
    // Leftover bits would mean the reader took less than the writer put in.
    EXPECT_EQ(buffer.RemainingBits(), 0u);
}

// The fold runs the types one after another in the order listed. A failed ASSERT_ ends only the
// call for its own type, and the trace there names it.
template <class... Records>
void ExpectEachRecordsForms() {
    (ExpectRecordForms<Records>(), ...);
}

}  // namespace

TEST(PayloadRecord, EveryRecordHasItsMembersByNameAndTravelsWhole) {
    using namespace Vantor::Quillan;
    ExpectEachRecordsForms<RewardReplyMessage, ViewAdReplyMessage, StyleListMessage, GachaboxReplyMessage,
                           FreeGachaboxCountdownMessage, LevelEndMessage, AccountArgs, ReconnectArgs,
                           LoginReplyMessage, ServiceMailMessage, SystemEventMessage, PlatformInfo>();
}
