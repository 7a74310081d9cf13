#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Event;
using engine::SubscriptionHandle;
using engine::SubscriptionKey;

struct Listener {
    std::vector<int>* seen;
    int tag;
    void OnValue(int value) { seen->push_back(tag * 100 + value); }
};

TEST(Event, RaisesInSubscriptionOrderAndRemovesByHandle) {
    Event<int> event;
    std::vector<int> seen;
    const SubscriptionHandle a = event.Subscribe([&](int v) { seen.push_back(v); });
    event.Subscribe([&](int v) { seen.push_back(v * 10); });
    event.Raise(1);
    EXPECT_TRUE(event.Unsubscribe(a));
    EXPECT_FALSE(event.Unsubscribe(a));
    event.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 20}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, SameCallbackTwiceIsRemovedOnceByKey) {
    Event<int> event;
    std::vector<int> seen;
    Listener first{&seen, 1};
    Listener second{&seen, 2};
    event.Subscribe(&first, &Listener::OnValue);
    event.Subscribe(&second, &Listener::OnValue);
    event.Subscribe(&first, &Listener::OnValue);
    // The last subscription of (first, OnValue) goes; the earlier one stays in its place.
    EXPECT_TRUE(event.UnsubscribeLast(SubscriptionKey(&first, &Listener::OnValue)));
    event.Raise(5);
    EXPECT_EQ(seen, (std::vector<int>{105, 205}));

    seen.clear();
    EXPECT_TRUE(event.UnsubscribeFirst(SubscriptionKey(&first, &Listener::OnValue)));
    EXPECT_FALSE(event.UnsubscribeFirst(SubscriptionKey(&first, &Listener::OnValue)));
    EXPECT_FALSE(event.UnsubscribeFirst(SubscriptionKey()));
    event.Raise(6);
    EXPECT_EQ(seen, (std::vector<int>{206}));
}

TEST(Event, RemovalDuringDispatchOfSelfAndOfLaterSubscriber) {
    Event<> event;
    std::vector<std::string> seen;
    SubscriptionHandle self, later;
    self = event.Subscribe([&] {
        seen.push_back("self");
        event.Unsubscribe(self);
        event.Unsubscribe(later);
    });
    event.Subscribe([&] { seen.push_back("middle"); });
    later = event.Subscribe([&] { seen.push_back("later"); });
    event.Raise();
    event.Raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"self", "middle", "middle"}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, AdditionDuringDispatchRunsFromTheNextPass) {
    Event<> event;
    int added = 0;
    bool once = false;
    event.Subscribe([&] {
        if (!once) {
            once = true;
            event.Subscribe([&] { ++added; });
        }
    });
    event.Raise();
    EXPECT_EQ(added, 0);
    event.Raise();
    EXPECT_EQ(added, 1);
}

TEST(Event, NestedRaiseRemovalIsRespectedByTheOuterPass) {
    Event<int> event;
    std::vector<std::string> seen;
    SubscriptionHandle victim;
    event.Subscribe([&](int depth) {
        seen.push_back("first@" + std::to_string(depth));
        if (depth == 0) event.Raise(1);
    });
    event.Subscribe([&](int depth) {
        seen.push_back("remover@" + std::to_string(depth));
        if (depth == 1) event.Unsubscribe(victim);
    });
    victim = event.Subscribe([&](int depth) { seen.push_back("victim@" + std::to_string(depth)); });
    event.Raise(0);
    // The inner pass removed the victim before reaching it, and the outer pass must not call it
    // either, though the victim was a member when the outer pass started.
    EXPECT_EQ(seen, (std::vector<std::string>{"first@0", "first@1", "remover@1", "remover@0"}));
    EXPECT_EQ(event.Count(), 2u);
}

TEST(Event, ScopedSubscriptionLeavesWithItsScopeAndOutlivesTheEvent) {
    int calls = 0;
    Event<> event;
    {
        engine::ScopedSubscription scoped = event.SubscribeScoped([&] { ++calls; });
        event.Raise();
    }
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.IsEmpty());

    engine::ScopedSubscription outliving;
    {
        Event<> shortLived;
        outliving = shortLived.SubscribeScoped([&] { ++calls; });
    }
    outliving.Reset();  // the event is gone: nothing to do, nothing touched
    EXPECT_EQ(calls, 1);
}

TEST(Event, HandlerMayDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    int after = 0;
    event->Subscribe([&] { event.reset(); });
    event->Subscribe([&] { ++after; });
    event->Raise();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(after, 0);
}

TEST(Event, ExceptionFromHandlerLeavesEventUsable) {
    Event<> event;
    int calls = 0;
    SubscriptionHandle thrower = event.Subscribe([&] {
        event.Unsubscribe(thrower);
        throw std::runtime_error("boom");
    });
    event.Subscribe([&] { ++calls; });
    EXPECT_THROW(event.Raise(), std::runtime_error);
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.Count(), 1u);
}

}  // namespace
