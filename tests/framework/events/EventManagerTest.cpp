/*
 * Drives one EventManager on a live runtime and checks which listeners get a record, when, and in
 * what order. TriggerEvent calls the listeners before it returns, while QueueEvent keeps a shared
 * record for the next frame. Most listeners append to the fixture's list of strings, so one
 * comparison covers both who was called and the order. A test that expects a queued record to
 * arrive runs one frame beforehand, because the first frame starts the components.
 */
#include "framework/events/EventManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/loop/Runtime.h"
#include "framework/events/GameEvents.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/ScopedLogLevel.h"

namespace {

using Vantor::CompletedLoopEvent;
using Vantor::EventManager;
using Vantor::IGameEvent;
using Vantor::NewLevelReached;

// A record type of the test's own, derived from one of the game's, to show that lookups are exact.
class BonusLevelReached final : public IGameEvent {
    ENGINE_OBJECT(BonusLevelReached, IGameEvent)
};
ENGINE_REGISTER(BonusLevelReached)

class EventManagerTest : public testing::Test {
protected:
    // Frame n delivers what was queued before it.
    void Frame() { runtime.RunFrame(0.02); }

    // Members are built in this order: the log captures from the start, the object needs the
    // runtime, and the bus needs the object. The runtime owns both, so the two references live as
    // long as it does.
    testsupport::CapturingLogSink log;
    testsupport::ScopedLogLevel warnings{Vantor::LogLevel::Warn};
    engine::Runtime runtime{1};
    engine::SceneObject& object = runtime.CreateObject("events");
    EventManager& bus = object.Attach<EventManager>();
    std::vector<std::string> heard;
};

TEST_F(EventManagerTest, ListenersHearOnlyTheirExactTypeInTheOrderTheyCame) {
    bus.AddListener<NewLevelReached>([this](const NewLevelReached& e) { heard.push_back("a" + std::to_string(e.levelNumber)); });
    bus.AddListener<CompletedLoopEvent>([this](const CompletedLoopEvent&) { heard.push_back("loop"); });
    bus.AddListener<NewLevelReached>([this](const NewLevelReached& e) { heard.push_back("b" + std::to_string(e.levelNumber)); });
    // Records of derived types do not reach a listener of the base type, so "base" must never be
    // heard.
    bus.AddListener<IGameEvent>([this](const IGameEvent&) { heard.push_back("base"); });

    bus.TriggerEvent(NewLevelReached(3));
    // Nobody listens for this exact type, so it adds nothing to the list.
    bus.TriggerEvent(BonusLevelReached());
    EXPECT_EQ(heard, (std::vector<std::string>{"a3", "b3"}));
}

TEST_F(EventManagerTest, AOnceListenerHearsOneRecordAndIsGone) {
    const auto plain = bus.AddListener<NewLevelReached>([this](const NewLevelReached&) { heard.push_back("plain"); });
    // It is taken off before it is called. Otherwise the record it raises would call it again
    // without end.
    const auto once = bus.AddListenerOnce<NewLevelReached>([this](const NewLevelReached& e) {
        heard.push_back("once");
        bus.TriggerEvent(e);  // a record it raises itself no longer reaches it
    });
    EXPECT_TRUE(bus.HasListener<NewLevelReached>(once));

    bus.TriggerEvent(NewLevelReached(1));
    // The outer record reaches "plain" and "once"; the one raised inside "once" reaches only
    // "plain", which gives the third entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"plain", "once", "plain"}));
    EXPECT_FALSE(bus.HasListener<NewLevelReached>(once));
    EXPECT_TRUE(bus.HasListener<NewLevelReached>(plain));

    heard.clear();
    bus.TriggerEvent(NewLevelReached(2));
    EXPECT_EQ(heard, (std::vector<std::string>{"plain"}));
}

TEST_F(EventManagerTest, QueuedRecordsArriveAtTheNextFrameAndTheirOwnQueuedOnesAFrameLater) {
    int frame = 0;
    bus.AddListener<NewLevelReached>([&](const NewLevelReached& e) {
        heard.push_back("frame " + std::to_string(frame) + ": level " + std::to_string(e.levelNumber));
        if (e.levelNumber == 1) {
            // Queued during a delivery, so it waits for the following frame. If it joined the
            // queue being emptied, level 2 would be heard in frame 1.
            EXPECT_TRUE(bus.QueueEvent(std::make_shared<NewLevelReached>(2)));
        }
    });
    Frame();  // the first frame starts the components

    EXPECT_TRUE(bus.QueueEvent(std::make_shared<NewLevelReached>(1)));
    EXPECT_TRUE(heard.empty()) << "never inside the call";
    // The third frame would show a record that is delivered twice or kept too long.
    for (frame = 1; frame <= 3; ++frame) Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"frame 1: level 1", "frame 2: level 2"}));
    EXPECT_EQ(bus.QueuedCount(), 0u);
}

TEST_F(EventManagerTest, NoListenersMeansNothingQueuedAndWarningsOnlyWithDebug) {
    // The type has had a listener and lost it, so an emptied list must count the same as none at
    // all.
    const auto h = bus.AddListener<NewLevelReached>([](const NewLevelReached&) {});
    bus.RemoveListener<NewLevelReached>(h);
    for (const bool debug : {false, true}) {
        log.Clear();
        bus.enableDebug = debug;
        // Refused with or without debug; the flag decides only about the warning.
        EXPECT_FALSE(bus.QueueEvent(std::make_shared<NewLevelReached>(1)));
        bus.TriggerEvent(CompletedLoopEvent(2));
        EXPECT_EQ(bus.QueuedCount(), 0u);
        EXPECT_EQ(log.Count("EventManager: QueueEvent failed due to no listeners for event: NewLevelReached"), debug ? 1u : 0u);
        EXPECT_EQ(log.Count("Event: CompletedLoopEvent has no listeners"), debug ? 1u : 0u);
    }
    // A null record is an error even while nobody listens.
    EXPECT_THROW(bus.QueueEvent(nullptr), engine::ArgumentNullError);
}

TEST_F(EventManagerTest, RemovalDuringADeliveryTakesEffectAtOnce) {
    // Declared ahead of the listeners, because the lambdas capture them by reference and they are
    // filled in only afterwards.
    engine::SubscriptionHandle second;
    engine::SubscriptionHandle self;
    bus.AddListener<NewLevelReached>([&](const NewLevelReached&) {
        heard.push_back("first");
        bus.RemoveListener<NewLevelReached>(second);
        // Each record adds one more listener. The one added during record 1 hears record 2; the
        // one added during record 2 would first hear a third.
        bus.AddListener<NewLevelReached>([this](const NewLevelReached&) { heard.push_back("added"); });
    });
    second = bus.AddListener<NewLevelReached>([this](const NewLevelReached&) { heard.push_back("second"); });
    self = bus.AddListener<NewLevelReached>([&](const NewLevelReached&) {
        heard.push_back("self");
        bus.RemoveListener<NewLevelReached>(self);
    });

    bus.TriggerEvent(NewLevelReached(1));
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "self"})) << "removed: not called; added: from the next record";
    heard.clear();
    // "first" removes the second listener again with its old handle, which changes nothing.
    bus.TriggerEvent(NewLevelReached(2));
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "added"}));
}

TEST_F(EventManagerTest, RemoveAllDuringAFrameLeavesTheRestOfTheQueueUnheard) {
    bus.AddListener<NewLevelReached>([&](const NewLevelReached& e) {
        heard.push_back("level " + std::to_string(e.levelNumber));
        // Ends both the current record and the queue: the second listener misses level 1, and
        // level 2 finds nobody.
        bus.RemoveAll();
    });
    bus.AddListener<NewLevelReached>([&](const NewLevelReached&) { heard.push_back("second"); });
    Frame();
    bus.QueueEvent(std::make_shared<NewLevelReached>(1));
    bus.QueueEvent(std::make_shared<NewLevelReached>(2));
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"level 1"}));
    EXPECT_FALSE(bus.QueueEvent(std::make_shared<NewLevelReached>(3)));
}

TEST_F(EventManagerTest, AWarmFrameAllocatesNothing) {
    int heardCount = 0;
    bus.AddListener<NewLevelReached>([&](const NewLevelReached&) { ++heardCount; });
    // Made before the counting starts and queued again and again, so its own allocation is not
    // measured.
    const auto record = std::make_shared<NewLevelReached>(1);
    Frame();
    // The two queues take turns, so each grows once.
    for (int round = 0; round < 3; ++round) {
        const testsupport::AllocationCounter allocations;
        for (int i = 0; i < 10; ++i) bus.QueueEvent(record);
        bus.TriggerEvent(*record);
        Frame();
        // Rounds 0 and 1 may allocate, as each of the two queues grows once; from round 2 on both
        // are large enough.
        if (round == 2) {
            EXPECT_EQ(allocations.Count(), 0u);
        }
    }
    // Three rounds of ten queued and one triggered record: 3 * 11 = 33. The same record queued ten
    // times is delivered ten times.
    EXPECT_EQ(heardCount, 33);
}

TEST_F(EventManagerTest, InstanceIsTheLiveBusUntilItIsDisabled) {
    // No frame has run yet, so attaching the component is enough to make it the instance.
    EXPECT_EQ(EventManager::Instance(), &bus);
    object.SetActiveSelf(false);
    log.Clear();
    EXPECT_EQ(EventManager::Instance(), nullptr);
    EXPECT_EQ(log.Count("Can not find EventManager instance"), 1u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Message), 1u) << "an information line";
    object.SetActiveSelf(true);
    EXPECT_EQ(EventManager::Instance(), &bus);
}

}  // namespace
