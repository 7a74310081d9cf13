#include "framework/binding/BindingEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/ObservableList.h"

namespace {

using Vantor::BindingEvent;
using Vantor::NotifyCollectionChangedEventArgs;
using Vantor::PropertyName;
using Vantor::RemoveMatch;

class Plain : public Vantor::BindableObject {
    ENGINE_OBJECT(Plain, Vantor::BindableObject)
public:
    Plain() = default;
    int32_t X() const { return 0; }
    void Raise() { NotifyPropertyChanged("X"); }
    void RaiseAll() { NotifyAllPropertiesChanged(); }

private:
    static void Describe(engine::TypeBuilder<Plain>& t) { t.Property("X", &Plain::X); }
};
ENGINE_REGISTER(Plain)

struct Listener {
    std::string tag;
    std::vector<std::string>* heard;
    void OnProperty(engine::Object&, PropertyName) { heard->push_back(tag); }
    void OnCollection(engine::Object&, const NotifyCollectionChangedEventArgs&) { heard->push_back(tag); }
};

// A callback subscribed twice and removed once stays subscribed once; which of its two places it
// keeps decides the order of the survivors.
TEST(BindingEvent, RemovingACallbackByItsKeyKeepsTheSurvivorsInOrder) {
    struct Case {
        const char* source;
        std::function<void(Listener& a, Listener& b, Listener& c)> subscribeABAC;
        std::function<void(Listener& a)> removeA;
        std::function<void()> raise;
        std::vector<std::string> survivors;
    };
    Plain plain;
    Vantor::ObservableList<int> list;
    const Case cases[] = {
        {"bindable source: the first goes",
         [&](Listener& a, Listener& b, Listener& c) {
             for (Listener* l : {&a, &b, &a, &c}) plain.SubscribePropertyChanged(l, &Listener::OnProperty);
         },
         [&](Listener& a) { EXPECT_TRUE(plain.UnsubscribePropertyChanged(&a, &Listener::OnProperty)); },
         [&] { plain.Raise(); },
         {"b", "a", "c"}},
        {"collection property change: the last goes",
         [&](Listener& a, Listener& b, Listener& c) {
             for (Listener* l : {&a, &b, &a, &c}) list.SubscribePropertyChanged(l, &Listener::OnProperty);
         },
         [&](Listener& a) { EXPECT_TRUE(list.UnsubscribePropertyChanged(&a, &Listener::OnProperty)); },
         [&] { list.NotifyCollectionMove(); },
         {"a", "b", "c"}},
        {"collection change: the last goes",
         [&](Listener& a, Listener& b, Listener& c) {
             for (Listener* l : {&a, &b, &a, &c}) list.SubscribeCollectionChanged(l, &Listener::OnCollection);
         },
         [&](Listener& a) { EXPECT_TRUE(list.UnsubscribeCollectionChanged(&a, &Listener::OnCollection)); },
         [&] { list.NotifyCollectionReset(); },
         {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> heard;
        Listener a{"a", &heard}, b{"b", &heard}, cc{"c", &heard};
        c.subscribeABAC(a, b, cc);
        c.raise();
        EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "a", "c"})) << c.source;
        heard.clear();
        c.removeA(a);
        c.raise();
        EXPECT_EQ(heard, c.survivors) << c.source;
        heard.clear();
        c.removeA(a);
        c.raise();
        EXPECT_EQ(heard, (std::vector<std::string>{"b", "c"})) << c.source;
        // Leave no listener behind for the next case's raise.
        list.UnsubscribePropertyChanged(&b, &Listener::OnProperty);
        list.UnsubscribePropertyChanged(&cc, &Listener::OnProperty);
        list.UnsubscribeCollectionChanged(&b, &Listener::OnCollection);
        list.UnsubscribeCollectionChanged(&cc, &Listener::OnCollection);
        plain.UnsubscribePropertyChanged(&b, &Listener::OnProperty);
        plain.UnsubscribePropertyChanged(&cc, &Listener::OnProperty);
    }
}

// Each notifier lists its events in its type table, where a scene or a binder finds them by name;
// a subscriber by name hears the same notifications as a typed one, as values.
TEST(BindingEvent, NotifiersListTheirEventsByName) {
    struct Case {
        const char* what;
        engine::Object& sender;
        const char* event;
        std::function<void()> raise;
        std::vector<std::string> heard;
    };
    Plain plain;
    Vantor::ObservableList<int32_t> list;
    const Case cases[] = {
        {"a bindable source's property", plain, "PropertyChanged", [&] { plain.Raise(); }, {"the source", "\"X\""}},
        {"a bindable source's all properties", plain, "PropertyChanged", [&] { plain.RaiseAll(); },
         {"the source", "null"}},
        {"a collection's own property", list, "PropertyChanged", [&] { list.Add(1); },
         {"the collection", "\"Count\""}},
        {"a collection's change", list, "CollectionChanged", [&] { list.Add(2); }, {"the collection", "Add 2"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> heard;
        const engine::SubscriptionHandle handle =
            c.sender.SubscribeEvent(c.event, [&](std::span<const engine::Value> arguments) {
                for (const engine::Value& argument : arguments) {
                    if (argument.TryGet<engine::Object*>() == &c.sender) {
                        const bool collection = argument.Kind() == engine::ValueKind::Collection;
                        heard.push_back(collection ? "the collection" : "the source");
                    } else if (const auto change = argument.TryGet<NotifyCollectionChangedEventArgs>()) {
                        heard.push_back(std::string(ToString(change->GetAction())) + " " +
                                        change->NewItems().At(0).ToString());
                    } else {
                        heard.push_back(argument.ToString());
                    }
                }
            });
        c.raise();
        EXPECT_EQ(heard, c.heard) << c.what;
        EXPECT_TRUE(c.sender.UnsubscribeEvent(c.event, handle)) << c.what;
        heard.clear();
        c.raise();
        EXPECT_TRUE(heard.empty()) << c.what;
    }
}

TEST(BindingEvent, NullCallbacksAndUnknownKeysAreIgnored) {
    BindingEvent<int> event;
    EXPECT_FALSE(event.Add(nullptr).IsValid());
    EXPECT_FALSE(event.Add(static_cast<Listener*>(nullptr), BindingEvent<int>::Method<Listener>(nullptr)).IsValid());
    EXPECT_TRUE(event.IsEmpty());
    EXPECT_FALSE(event.Remove(engine::SubscriptionKey()));
    int calls = 0;
    const auto handle = event.Add([&](int) { ++calls; });
    EXPECT_FALSE(event.Remove(engine::SubscriptionKey(&calls, 1))) << "a handle-only subscription has no key";
    event.Invoke(1);
    EXPECT_TRUE(event.Remove(handle));
    event.Invoke(2);
    EXPECT_EQ(calls, 1);
}

// A callback that unsubscribes itself must not make the one behind it miss the notification (a
// still-bound widget would show a stale value), and one subscribed during a pass starts with the
// next notification.
TEST(BindingEvent, SelfRemovalSkipsNobodyAndAdditionsStartWithTheNextPass) {
    BindingEvent<int> event;
    std::vector<std::string> heard;
    engine::SubscriptionHandle self;
    self = event.Add([&](int pass) {
        heard.push_back("leaver@" + std::to_string(pass));
        event.Remove(self);
        event.Add([&](int later) { heard.push_back("newcomer@" + std::to_string(later)); });
    });
    event.Add([&](int pass) { heard.push_back("behind@" + std::to_string(pass)); });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"leaver@1", "behind@1", "behind@2", "newcomer@2"}));
}

}  // namespace
