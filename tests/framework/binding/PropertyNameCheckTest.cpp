/*
 * Tests a switchable check that a notified property name is registered on the sender's type. The
 * sources are a hand-written bindable object, a class derived from it and a macro-generated
 * record, each able to raise a misspelt name. With the check on, such a name throws before any
 * subscriber is called; with it off, the name is delivered as given. The switch is set through
 * PropertyNameCheck::Scope, which restores the former setting when it ends.
 */
#include "framework/binding/PropertyNameCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "framework/binding/BindableObject.h"
#include "framework/messages/MessageRecord.h"

namespace namechecktest {

class Shop : public Vantor::BindableObject {
    ENGINE_OBJECT(Shop, Vantor::BindableObject)
public:
    Shop() = default;
    int32_t Gold() const { return gold_; }
    void SetGold(int32_t gold) { SetProperty(gold_, gold, "Gold"); }
    // Stores into the same field as SetGold but announces "Glod", a name that Describe does not
    // register.
    void SetGoldMisspelt(int32_t gold) { SetProperty(gold_, gold, "Glod"); }
    void Raise(Vantor::PropertyName name) { NotifyPropertyChanged(name); }

private:
    static void Describe(engine::TypeBuilder<Shop>& t) { t.Property("Gold", &Shop::Gold, &Shop::SetGold); }
    int32_t gold_ = 0;
};
ENGINE_REGISTER(Shop)

// Its properties are its base's.
class CornerShop : public Shop {
    // Registers nothing itself, so the check has to accept "Gold" from the base, while an error
    // still names CornerShop, the type of the object.
    ENGINE_OBJECT(CornerShop, Shop)
public:
    CornerShop() = default;
};
ENGINE_REGISTER(CornerShop)

#define NAMECHECKTEST_PURSE(X) X(Field, Coins, 0, Json, int32_t)

class PurseRecord final : public Vantor::MessageRecord {
    VANTOR_RECORD(PurseRecord, NAMECHECKTEST_PURSE)
public:
    // The record's field is Coins, so this name has no match.
    void RaiseMisspelt() { NotifyPropertyChanged("Cions"); }
};
VANTOR_RECORD_REGISTER(PurseRecord)

}  // namespace namechecktest

namespace {

using namespace namechecktest;
using Vantor::PropertyNameCheck;

TEST(PropertyNameCheck, AMisspeltNotifiedNameIsAnErrorAtTheSetter) {
    struct Case {
        const char* what;
        std::function<void()> set;
        // When set, this is the whole expected message, not a part of it.
        std::optional<std::string> error;  // none: passes, and is heard
    };
    Shop shop;
    CornerShop corner;
    PurseRecord purse;
    // The cases share the three sources and run in order; every setter gets a number not used
    // before. Names are matched by case, so "gold" fails, while an empty PropertyName passes as
    // meaning all properties.
    const Case cases[] = {
        {"a source's setter", [&] { shop.SetGold(1); }, std::nullopt},
        {"a source's misspelt setter", [&] { shop.SetGoldMisspelt(2); }, "Type Shop has no property Glod"},
        {"a misspelt raise", [&] { shop.Raise("gold"); }, "Type Shop has no property gold"},
        {"all properties", [&] { shop.Raise(Vantor::PropertyName()); }, std::nullopt},
        {"a property of the base", [&] { corner.SetGold(3); }, std::nullopt},
        {"a misspelt name on a derived class", [&] { corner.Raise("Glod"); }, "Type CornerShop has no property Glod"},
        {"a record's setter", [&] { purse.SetCoins(4); }, std::nullopt},
        {"a record's misspelt raise", [&] { purse.RaiseMisspelt(); }, "Type PurseRecord has no property Cions"},
    };
    int heard = 0;
    for (Vantor::INotifyPropertyChanged* source :
         std::initializer_list<Vantor::INotifyPropertyChanged*>{&shop, &corner, &purse}) {
        source->SubscribePropertyChanged([&](engine::Object&, Vantor::PropertyName) { ++heard; });
    }
    const PropertyNameCheck::Scope checked(true);
    for (const Case& c : cases) {
        // Reset for each case, so the counts below concern a single call.
        heard = 0;
        if (c.error) {
            // The function itself is handed over, not its result, because the matcher has to make
            // the call to catch the exception.
            EXPECT_THAT(c.set, testing::ThrowsMessage<engine::ArgumentError>(testing::StrEq(*c.error))) << c.what;
            EXPECT_EQ(heard, 0) << c.what << ": nobody hears the misspelt name";
        } else {
            EXPECT_NO_THROW(c.set()) << c.what;
            EXPECT_EQ(heard, 1) << c.what;
        }
    }
}

TEST(PropertyNameCheck, OffTheNameGoesOutUnread) {
    const PropertyNameCheck::Scope unchecked(false);
    Shop shop;
    std::vector<std::string> heard;
    // Dereferencing needs a name with a value, which holds here as the setter passes one.
    shop.SubscribePropertyChanged([&](engine::Object&, Vantor::PropertyName name) { heard.emplace_back(*name); });
    shop.SetGoldMisspelt(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"Glod"}));
    EXPECT_FALSE(PropertyNameCheck::IsOn());
    {
        // The inner scope turns the check on inside one that turned it off; at the closing brace
        // the setting has to return to off, not to some fixed default.
        const PropertyNameCheck::Scope checked(true);
        EXPECT_TRUE(PropertyNameCheck::IsOn());
    }
    EXPECT_FALSE(PropertyNameCheck::IsOn()) << "a scope puts back what was there";
}

}  // namespace
