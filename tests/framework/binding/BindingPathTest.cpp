// Bindings by property path: how a path resolves, when a binding reads and writes each side, and
// what a bad path or value does to it and to the bindings beside it.

#include "framework/binding/Binding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/BindingUtility.h"
#include "framework/binding/DataContext.h"
#include "tests/support/CapturingLogSink.h"

namespace pathtest {

class PathWallet : public Vantor::BindableObject {
    ENGINE_OBJECT(PathWallet, Vantor::BindableObject)
public:
    int32_t Gold() const { return gold_; }
    void SetGold(int32_t gold) { SetProperty(gold_, gold, "Gold"); }
    const std::string& Note() const { return note_; }
    void SetNote(std::string note) { SetProperty(note_, std::move(note), "Note"); }
    void Touch() { NotifyAllPropertiesChanged(); }
    void TouchOther() { NotifyPropertyChanged("Note"); }

private:
    static void Describe(engine::TypeBuilder<PathWallet>& t) {
        t.Property("Gold", &PathWallet::Gold, &PathWallet::SetGold);
        t.Property("Note", &PathWallet::Note, &PathWallet::SetNote);
    }
    int32_t gold_ = 0;
    std::string note_;
};
ENGINE_REGISTER(PathWallet)

class PathPlayer : public Vantor::BindableObject {
    ENGINE_OBJECT(PathPlayer, Vantor::BindableObject)
public:
    PathWallet* GetWallet() const { return wallet_.Get(); }
    void SetWallet(PathWallet* wallet) { SetProperty(wallet_, engine::Ref<PathWallet>(wallet), "Wallet"); }
    int32_t Level() const { return level_; }
    void SetLevel(int32_t level) { SetProperty(level_, level, "Level"); }

private:
    static void Describe(engine::TypeBuilder<PathPlayer>& t) {
        t.Property("Wallet", &PathPlayer::GetWallet, &PathPlayer::SetWallet);
        t.Property("Level", &PathPlayer::Level, &PathPlayer::SetLevel);
    }
    engine::Ref<PathWallet> wallet_;
    int32_t level_ = 0;
};
ENGINE_REGISTER(PathPlayer)

// What a widget or a binder is to a binding: properties it writes, and notifications for the
// modes that read it back.
class PathShown : public Vantor::BindableObject {
    ENGINE_OBJECT(PathShown, Vantor::BindableObject)
public:
    int32_t Number() const { return number_; }
    void SetNumber(int32_t number) {
        ++writes;
        SetProperty(number_, number, "Number");
    }
    const engine::Value& Any() const { return any_; }
    void SetAny(const engine::Value& value) { any_ = value; }
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    PathWallet* Inner() const { return inner_; }
    int writes = 0;
    PathWallet* inner_ = nullptr;

private:
    static void Describe(engine::TypeBuilder<PathShown>& t) {
        t.Property("Number", &PathShown::Number, &PathShown::SetNumber);
        t.Property("Any", &PathShown::Any, &PathShown::SetAny);
        t.Property("Text", &PathShown::Text, &PathShown::SetText);
        t.Property("Inner", &PathShown::Inner);
    }
    int32_t number_ = 0;
    engine::Value any_;
    std::string text_ = "unset";
};
ENGINE_REGISTER(PathShown)

}  // namespace pathtest

namespace {

using pathtest::PathPlayer;
using pathtest::PathShown;
using pathtest::PathWallet;
using Vantor::Binding;
using Vantor::BindingUtility;
using Mode = Vantor::Binding::BindingMode;
using Flags = Vantor::Binding::ControlFlags;
using testing::HasSubstr;

class BindingPathTest : public testing::Test {
protected:
    testsupport::CapturingLogSink log;
    PathWallet wallet;
    PathWallet spare;
    PathPlayer player;
    PathShown shown;

    BindingPathTest() {
        wallet.SetGold(7);
        spare.SetGold(100);
        player.SetWallet(&wallet);
        player.SetLevel(3);
    }
};

TEST_F(BindingPathTest, ATwoSegmentPathBindsToTheInnerObjectUntilBoundAgain) {
    Binding binding("Wallet.Gold", &shown, "Number");
    binding.Bind(player);
    EXPECT_EQ(binding.Source(), &wallet);
    EXPECT_EQ(shown.Number(), 7);

    wallet.SetGold(8);
    EXPECT_EQ(shown.Number(), 8);
    player.SetWallet(&spare);  // the path is not walked again
    spare.SetGold(101);
    EXPECT_EQ(shown.Number(), 8);
    wallet.SetGold(9);
    EXPECT_EQ(shown.Number(), 9);

    binding.Bind(player);
    EXPECT_EQ(binding.Source(), &spare);
    EXPECT_EQ(shown.Number(), 101);
    wallet.SetGold(10);
    EXPECT_EQ(shown.Number(), 101);
}

TEST_F(BindingPathTest, ANotificationWithoutANameUpdatesTheTargetAndOneForAnotherPropertyDoesNot) {
    Binding binding("Gold", &shown, "Number");
    binding.Bind(wallet);
    shown.SetNumber(0);
    const int writes = shown.writes;
    wallet.TouchOther();
    EXPECT_EQ(shown.writes, writes);
    wallet.Touch();
    EXPECT_EQ(shown.writes, writes + 1);
    EXPECT_EQ(shown.Number(), 7);
}

TEST_F(BindingPathTest, OneWayToSourceWritesTheTargetIntoTheSourceAtBindTimeAndOnEachTargetChange) {
    shown.SetNumber(42);
    Binding binding("Gold", &shown, "Number", Mode::OneWayToSource);
    binding.Bind(wallet);
    EXPECT_EQ(wallet.Gold(), 42);
    shown.SetNumber(43);
    EXPECT_EQ(wallet.Gold(), 43);
    wallet.SetGold(1);  // not watched in this mode
    EXPECT_EQ(shown.Number(), 43);
}

TEST_F(BindingPathTest, TwoWayCopiesEachSideIntoTheOther) {
    Binding binding("Gold", &shown, "Number", Mode::TwoWay);
    binding.Bind(wallet);
    EXPECT_EQ(shown.Number(), 7);
    shown.SetNumber(12);
    EXPECT_EQ(wallet.Gold(), 12);
    wallet.SetGold(13);
    EXPECT_EQ(shown.Number(), 13);
}

TEST_F(BindingPathTest, UnbindingResetsTheSidesItsFlagsNameToTheirEmptyValues) {
    struct Case {
        Mode mode;
        Flags flags;
        int32_t gold;
        int32_t number;
    };
    const Case cases[] = {
        {Mode::OneWay, Flags::None, 7, 7},
        {Mode::OneWay, Flags::ResetTargetValue, 7, 0},
        {Mode::OneWay, Flags::ResetSourceValue, 7, 7},  // a one-way binding never writes its source
        {Mode::OneWayToSource, Flags::ResetSourceValue, 0, 7},
        {Mode::OneWayToSource, Flags::ResetTargetValue, 7, 7},
        {Mode::TwoWay, Flags::ResetSourceValue | Flags::ResetTargetValue, 0, 0},
    };
    for (const Case& c : cases) {
        PathWallet source;
        source.SetGold(7);
        PathShown target;
        target.SetNumber(7);
        Binding binding("Gold", &target, "Number", c.mode);
        binding.SetFlags(c.flags);
        binding.Bind(source);
        binding.Unbind();
        EXPECT_FALSE(binding.IsBound());
        EXPECT_EQ(source.Gold(), c.gold) << static_cast<int>(c.mode) << " " << static_cast<int>(c.flags);
        EXPECT_EQ(target.Number(), c.number) << static_cast<int>(c.mode) << " " << static_cast<int>(c.flags);
    }

    Binding text("Note", &shown, "Text");
    text.SetFlags(Flags::ResetTargetValue);
    wallet.SetNote("hello");
    text.Bind(wallet);
    text.Unbind();
    EXPECT_EQ(shown.Text(), "");
    Binding any("Note", &shown, "Any");
    any.SetFlags(Flags::ResetTargetValue);
    any.Bind(wallet);
    EXPECT_EQ(shown.Any(), engine::Value("hello"));
    any.Unbind();
    EXPECT_TRUE(shown.Any().IsNull());
}

TEST_F(BindingPathTest, PathsSplitAtFullStopsAndMalformedOnesAreArgumentErrors) {
    EXPECT_EQ(BindingUtility::GetPropertyName("Gold"), "Gold");
    EXPECT_EQ(BindingUtility::GetPropertyName("Wallet.Gold"), "Gold");
    EXPECT_EQ(BindingUtility::GetPropertyName("Wallet.G"), "G");
    EXPECT_THAT([] { BindingUtility::GetPropertyName("Wallet."); },
                testing::ThrowsMessage<engine::ArgumentError>("Invalid path Wallet."));
    EXPECT_THAT([] { BindingUtility::GetPropertyName(""); },
                testing::ThrowsMessage<engine::ArgumentError>("path is null"));

    EXPECT_EQ(BindingUtility::GetBindingObject(&player, "Level"), &player);
    EXPECT_EQ(BindingUtility::GetBindingObject(&player, "Wallet.Gold"), &wallet);
    EXPECT_THAT([&] { BindingUtility::GetBindingObject(&player, "Purse.Gold"); },
                testing::ThrowsMessage<engine::ArgumentError>(
                    HasSubstr("Failed to find property Purse.Gold in " + player.DebugName())));
    EXPECT_THAT([] { BindingUtility::GetBindingObject(nullptr, "Gold"); },
                testing::ThrowsMessage<engine::ArgumentError>("obj is null"));

    // A null object on the way: the rest is looked up on the class its property declares.
    PathPlayer poor;
    EXPECT_EQ(BindingUtility::GetBindingObject(&poor, "Wallet.Gold"), nullptr);
    EXPECT_TRUE(BindingUtility::GetNestedPropertyValue(&poor, "Wallet.Gold").IsNull());
    EXPECT_FALSE(BindingUtility::SetNestedPropertyValue(&poor, "Wallet.Gold", 5));
    EXPECT_THROW(BindingUtility::GetNestedPropertyValue(&poor, "Wallet.Silver"), engine::ArgumentError);

    EXPECT_EQ(BindingUtility::GetNestedPropertyValue(&player, "Wallet.Gold"), engine::Value(7));
    EXPECT_TRUE(BindingUtility::SetNestedPropertyValue(&player, "Wallet.Gold", 11));
    EXPECT_EQ(wallet.Gold(), 11);
    EXPECT_EQ(BindingUtility::GetPropertyValue(&player, "Level"), engine::Value(3));
    EXPECT_TRUE(BindingUtility::GetPropertyValue(&player, "Mana").IsNull());
    EXPECT_EQ(log.Count("Failed to find property Mana in PathPlayer"), 1u);
}

TEST_F(BindingPathTest, ConstructionAndBindingProblemsAreLoggedAndLeaveTheBindingUnbound) {
    struct Case {
        const char* sourcePath;
        engine::Object* target;
        const char* targetPath;
        engine::Object* source;
        const char* logged;
    };
    PathPlayer poor;
    const Case cases[] = {
        {"Gold", nullptr, "Number", &wallet, "target is null"},
        {"", &shown, "Number", &wallet, "sourcePath is null"},
        {"Gold", &shown, "", &wallet, "targetPath is null"},
        {"Gold", &shown, "Colour", &wallet, "Invalid target path Colour"},
        {"Gold", &shown, "Inner.Gold", &wallet, "Invalid target path Inner.Gold"},  // no object holds it
        {"Gold.", &shown, "Number", &wallet, "Invalid path Gold."},
        {"Silver", &shown, "Number", &wallet, "Invalid source path Silver"},
        {"Wallet.Gold", &shown, "Number", &poor, "bindingSource is null"},
    };
    for (const Case& c : cases) {
        log.Clear();
        Binding binding(c.sourcePath, c.target, c.targetPath);
        binding.Bind(*c.source);
        EXPECT_FALSE(binding.IsBound()) << c.logged;
        EXPECT_EQ(log.Count(c.logged), 1u) << c.logged;
    }

    log.Clear();
    Binding unbound("Gold", &shown, "Number");
    unbound.UpdateTarget();
    unbound.UpdateSource();
    EXPECT_EQ(log.Count("Unbound"), 2u);
    EXPECT_THAT(unbound.ToString(), testing::MatchesRegex("Binding \\([0-9A-F]{8}\\)"));
}

TEST_F(BindingPathTest, AValueThatDoesNotConvertIsLoggedAndItsWriteSkipped) {
    shown.SetNumber(5);
    wallet.SetNote("not a number");
    Binding binding("Note", &shown, "Number");
    EXPECT_NO_THROW(binding.Bind(wallet));
    EXPECT_TRUE(binding.IsBound());
    EXPECT_EQ(shown.Number(), 5);
    EXPECT_EQ(log.Count("skipped a write of Number"), 1u);

    wallet.SetNote("12");  // text that is a number converts
    EXPECT_EQ(shown.Number(), 12);
}

TEST_F(BindingPathTest, APathThatNamesNoPropertyLeavesOnlyItsOwnBindingUnbound) {
    engine::Runtime runtime{1};
    Vantor::DataContext& context = runtime.CreateObject("Screen").Attach<Vantor::DataContext>();
    PathShown level;
    PathShown broken;
    PathShown gold;
    Binding first("Level", &level, "Number");
    Binding bad("Purse.Gold", &broken, "Number");
    Binding last("Wallet.Gold", &gold, "Number");
    context.AddBinding(&first);
    context.AddBinding(&bad);
    context.AddBinding(&last);

    EXPECT_NO_THROW(context.SetSource(&player));
    EXPECT_TRUE(first.IsBound());
    EXPECT_FALSE(bad.IsBound());
    EXPECT_TRUE(last.IsBound());
    EXPECT_EQ(level.Number(), 3);
    EXPECT_EQ(gold.Number(), 7);
    EXPECT_EQ(log.Count("Failed to find property Purse.Gold in"), 1u);

    // Added to a bound context, it fails the same way.
    Binding late("Purse.Gold", &broken, "Number");
    EXPECT_NO_THROW(context.AddBinding(&late));
    EXPECT_FALSE(late.IsBound());
    context.RemoveBinding(&late);
    context.SetSource(nullptr);
}

}  // namespace
