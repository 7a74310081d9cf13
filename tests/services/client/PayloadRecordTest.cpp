#include "services/client/PayloadRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/messages/MessageBuffer.h"
#include "framework/messages/NetBufferExtension.h"
#include "framework/utility/JsonExtension.h"
#include "services/client/FreeGachaboxCountdownMessage.h"
#include "services/client/LevelEndMessage.h"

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
    EXPECT_EQ(JsonExtension::ToJson(level), R"({"starNumber":2,"gachaboxGrade":3,"valueDictionary":{"Score":1200,"TimeTicks":9}})");

    FreeGachaboxCountdownMessage countdown;
    countdown.FreeType = GachaboxType::Normal;
    countdown.HasCountdown = true;
    countdown.Countdown = engine::TimeSpan::FromMinutes(90);

    MessageBuffer buffer;
    NetBufferExtension::WriteObject(buffer, &level);
    NetBufferExtension::WriteObject(buffer, &countdown);
    const auto levelBack = NetBufferExtension::ReadObject<LevelEndMessage>(buffer);
    const auto countdownBack = NetBufferExtension::ReadObject<FreeGachaboxCountdownMessage>(buffer);
    ASSERT_TRUE(levelBack && countdownBack);
    EXPECT_EQ(JsonExtension::ToJson(*levelBack), JsonExtension::ToJson(level));
    EXPECT_EQ(countdownBack->FreeType, GachaboxType::Normal);
    EXPECT_TRUE(countdownBack->HasCountdown);
    EXPECT_EQ(countdownBack->Countdown, engine::TimeSpan::FromMinutes(90));
}
