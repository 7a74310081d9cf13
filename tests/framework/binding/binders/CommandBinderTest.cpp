// Commands and the binders that run them from buttons, presses and touches.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/MotionGraph.h"
#include "engine/widgets/WidgetRect.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/DataContext.h"
#include "framework/binding/RelayCommand.h"
#include "framework/binding/RelayHoldCommand.h"
#include "framework/binding/RelayOutsideCommand.h"
#include "framework/binding/binders/AnimatorButtonBinder.h"
#include "framework/binding/binders/ButtonBinder.h"
#include "framework/binding/binders/ClickOutSideBinder.h"
#include "framework/binding/binders/HoldButtonBinder.h"
#include "tests/support/BinderTestScreen.h"

namespace commandtest {

// Runs commands of a view model from simulated clicks, holds and touches, and counts how often
// each callback ran. The screen owns four commands and offers them as properties, which the
// binders look up by path once the screen is set as the context's source. A test first adds its
// binders and runs a frame, then sets the source, and only then presses or touches. Frames matter
// throughout, because held time, the button's enabled state and outside touches are followed frame
// by frame. The last test needs no scene and checks the constructors of the commands directly.
class ShopScreen : public Vantor::BindableObject {
    ENGINE_OBJECT(ShopScreen, Vantor::BindableObject)
public:
    // A plain field that notifies nobody when it changes; the button catches up because the binder
    // asks the command again in each frame.
    bool canBuy = true;
    int bought = 0;
    int selected = 0;
    int detailed = 0;
    int closed = 0;
    // The callbacks capture this, so the commands work only while the screen lives and stays at
    // the same address.
    std::unique_ptr<Vantor::RelayCommand> buy =
        std::make_unique<Vantor::RelayCommand>([this] { ++bought; }, [this] { return canBuy; });
    // Less and Greater with the same delay complete each other: a hold of up to and including 0.5
    // s belongs to select when released, a longer one to details.
    std::unique_ptr<Vantor::RelayHoldCommand> select =
        std::make_unique<Vantor::RelayHoldCommand>([this] { ++selected; }, Vantor::ECompare::Less, 0.5f);
    std::unique_ptr<Vantor::RelayHoldCommand> details =
        std::make_unique<Vantor::RelayHoldCommand>([this] { ++detailed; }, Vantor::ECompare::Greater, 0.5f);
    std::unique_ptr<Vantor::RelayOutsideCommand> close =
        std::make_unique<Vantor::RelayOutsideCommand>([this] { ++closed; });

private:
    static void Describe(engine::TypeBuilder<ShopScreen>& t) {
        // The properties lend out plain interface pointers; the screen keeps the ownership.
        t.Property("Buy", [](const ShopScreen& s) -> Vantor::ICommand* { return s.buy.get(); });
        t.Property("Select", [](const ShopScreen& s) -> Vantor::IHoldCommand* { return s.select.get(); });
        t.Property("Details", [](const ShopScreen& s) -> Vantor::IHoldCommand* { return s.details.get(); });
        t.Property("Close", [](const ShopScreen& s) -> Vantor::IOutsideCommand* { return s.close.get(); });
    }
};
ENGINE_REGISTER(ShopScreen)

}  // namespace commandtest

namespace {

using commandtest::ShopScreen;
using engine::SceneObject;

constexpr double kStep = 0.125;  // exact in binary, so held times add up exactly

class CommandBinderTest : public testsupport::BinderTestScreen {
protected:
    ShopScreen shop;

    // A child of the screen with a button and a binder of that path.
    template <class B>
    B& Row(const std::string& name, const std::string& path, bool withButton = true) {
        SceneObject& row = screen.CreateChild(name);
        if (withButton) row.Attach<engine::Button>();
        B& binder = row.Attach<B>();
        binder.SetPropertyValue("path", path);
        return binder;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(kStep);
    }
};

TEST_F(CommandBinderTest, TheButtonFollowsCanExecuteWithinAFrameAndRunsTheCommandOnlyWhenItCan) {
    auto& binder = Row<Vantor::ButtonBinder>("Buy", "Buy");
    auto& button = *binder.Owner().Find<engine::Button>();
    int raised = 0;
    binder.interactableEvent.Subscribe([&] { ++raised; });
    // The binder gets its first frame before there is a source, so the command arrives through a
    // binding that already exists.
    Frames(1);
    context.SetSource(&shop);
    EXPECT_EQ(binder.Command(), shop.buy.get());

    button.Click();
    EXPECT_EQ(shop.bought, 1);
    shop.canBuy = false;
    Frames(1);
    EXPECT_FALSE(button.Interactable());
    // The event is raised when the binder changes the button, not in each frame: 1 when canBuy
    // goes false, still 1 after two idle frames, 2 when the binder undoes the enabling by other
    // code, 3 when canBuy is true again.
    EXPECT_EQ(raised, 1);
    Frames(2);
    EXPECT_EQ(raised, 1);
    button.Click();  // disabled: nothing
    button.SetInteractable(true);
    button.Click();  // enabled by other code, but the command cannot execute
    EXPECT_EQ(shop.bought, 1);
    // The binder goes by the button's real state and not by what it last set, so the foreign
    // SetInteractable(true) lasts only until this frame.
    Frames(1);
    EXPECT_FALSE(button.Interactable());
    shop.canBuy = true;
    Frames(1);
    EXPECT_TRUE(button.Interactable());
    EXPECT_EQ(raised, 3);

    // When the view model goes, the command goes with it and clicks do nothing.
    context.SetSource(nullptr);
    EXPECT_EQ(binder.Command(), nullptr);
    button.Click();
    Frames(1);
    EXPECT_EQ(shop.bought, 1);
}

TEST_F(CommandBinderTest, ABinderWithoutItsButtonSaysSoAndBindsNothing) {
    auto& binder = Row<Vantor::ButtonBinder>("Plain", "Buy", false);
    // A second binder on the same object without a button, so the message is expected twice.
    auto& hold = binder.Owner().Attach<Vantor::HoldButtonBinder>();
    Frames(1);
    EXPECT_EQ(log.Count("Require Button Component (SceneObject 'Plain')"), 2u);
    // Neither binder made a binding, so the source set below has nothing through which to deliver
    // a command.
    EXPECT_TRUE(context.BindingList().empty());
    context.SetSource(&shop);
    Frames(1);
    EXPECT_EQ(binder.Command(), nullptr);
    EXPECT_EQ(hold.Command(), nullptr);
}

TEST_F(CommandBinderTest, AnAnimatorButtonFiresPressedAfterItsCommand) {
    auto& binder = Row<Vantor::AnimatorButtonBinder>("Buy", "Buy");
    auto& animator = binder.Owner().Attach<engine::MotionGraph>();
    binder.SetPropertyValue("animator", &animator);
    Frames(1);
    context.SetSource(&shop);
    binder.Owner().Find<engine::Button>()->Click();
    EXPECT_EQ(shop.bought, 1);
    // Looked at straight after the click with no frame in between: the command and the trigger
    // both belong to the click itself.
    EXPECT_TRUE(animator.IsTriggerSet("Pressed"));
}

TEST_F(CommandBinderTest, AHoldCommandRunsAfterTheDelayForGreaterAndOnAnEarlyReleaseForLess) {
    struct Case {
        const char* path;
        int framesHeld;  // of kStep each; the delay is 0.5 s, 4 frames
        int selected;
        int detailed;
    };
    // Steps of 0.125 s: 4 frames are 0.5 s, which is not greater than the delay, and 5 frames are
    // 0.625 s, which is. So Details first runs at 5 frames, and Select still runs at 4 but no
    // longer at 5.
    const Case cases[] = {
        {"Details", 4, 0, 0},  // held exactly the delay: not longer
        {"Details", 5, 0, 1},
        {"Details", 12, 0, 1},  // once per press, and not again on release
        {"Select", 2, 1, 0},
        {"Select", 4, 1, 0},  // released after exactly the delay
        {"Select", 5, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case has a runtime, a button and a model of its own, so no held time or count
        // passes from one case to the next.
        engine::Runtime own{1};
        SceneObject& row = own.CreateObject("Row");
        Vantor::DataContext& rowContext = row.Attach<Vantor::DataContext>();
        auto& button = row.Attach<engine::Button>();
        row.Attach<Vantor::HoldButtonBinder>().SetPropertyValue("path", std::string(c.path));
        own.RunFrame(kStep);
        ShopScreen model;
        rowContext.SetSource(&model);

        button.Press({1, 1});
        for (int i = 0; i < c.framesHeld; ++i) own.RunFrame(kStep);
        button.Release({1, 1});
        // One more frame after the release shows that a Details command which already ran during
        // the hold does not run again.
        own.RunFrame(kStep);
        EXPECT_EQ(model.selected, c.selected) << c.path << " held " << c.framesHeld;
        EXPECT_EQ(model.detailed, c.detailed) << c.path << " held " << c.framesHeld;
        // The model is declared after the runtime and is destroyed before it, so the context has
        // to let go of it first.
        rowContext.SetSource(nullptr);
    }
}

TEST_F(CommandBinderTest, ARowWithATapAndALongPressCommandRunsExactlyOneOfThemPerPress) {
    auto& select = Row<Vantor::HoldButtonBinder>("Style", "Select");
    // Both binders sit on one object and listen to the same button, each with its own command.
    select.Owner().Attach<Vantor::HoldButtonBinder>().SetPropertyValue("path", std::string("Details"));
    auto& button = *select.Owner().Find<engine::Button>();
    Frames(1);
    context.SetSource(&shop);

    button.Press({0, 0});
    // Held for 0.25 s, a tap; the second press below lasts 6 frames, 0.75 s, and is a long press.
    Frames(2);
    button.Release({0, 0});
    Frames(1);
    EXPECT_EQ(shop.selected, 1);
    EXPECT_EQ(shop.detailed, 0);

    button.Press({0, 0});
    Frames(6);
    button.Release({0, 0});
    Frames(1);
    EXPECT_EQ(shop.selected, 1);
    EXPECT_EQ(shop.detailed, 1);
}

TEST_F(CommandBinderTest, ATouchBeginningOutsideEveryAreaRunsTheOutsideCommandOnce) {
    // The area is centred on the screen, so this size puts its middle at 500, 500; the touch
    // positions below depend on it.
    runtime.SetScreenSize({1000, 1000});
    SceneObject& popup = screen.CreateChild("Popup");
    auto& area = popup.Attach<engine::WidgetRect>();
    area.SetPosition({0, 0});
    area.SetSizeAdjust({200, 100});  // centred: 400..600 across, 450..550 up
    auto& binder = Row<Vantor::ClickOutSideBinder>("Closer", "Close", false);
    engine::List<engine::Ref<engine::WidgetRect>> areas{&area};
    binder.SetPropertyValue("transforms", engine::Value(&areas));
    Frames(1);
    context.SetSource(&shop);

    engine::TouchState& touches = runtime.Touches();
    touches.Press(1, {500, 500});  // inside
    Frames(2);
    touches.Release(1);
    Frames(1);
    EXPECT_EQ(shop.closed, 0);

    touches.Press(2, {50, 900});  // outside, then held
    // Three frames of holding give one run: what counts is the beginning of the touch, not its
    // being down.
    Frames(3);
    EXPECT_EQ(shop.closed, 1);
    touches.Release(2);
    Frames(1);
    // The edges belong to the area: 500 + 100 is 600 across and 500 + 50 is 550 up, so this touch
    // closes nothing.
    touches.Press(3, {600, 550});  // on the corner: inside
    touches.Release(3);
    Frames(3);
    EXPECT_EQ(shop.closed, 1);

    // Without a source there is no command, so the same touch outside that ran it before now
    // leaves the count at 1.
    context.SetSource(nullptr);
    touches.Press(4, {50, 900});
    Frames(1);
    EXPECT_EQ(shop.closed, 1);
}

TEST(RelayCommandTest, CommandsNeedAnExecuteCallback) {
    // The construction is wrapped in a lambda because the matcher needs something to call; the
    // message it expects is the name of the missing argument.
    EXPECT_THAT([] { Vantor::RelayCommand command(nullptr); },
                testing::ThrowsMessage<engine::ArgumentNullError>("execute"));
    EXPECT_THROW(Vantor::RelayHoldCommand(nullptr, Vantor::ECompare::Less, 1), engine::ArgumentNullError);
    EXPECT_THROW(Vantor::RelayOutsideCommand(nullptr), engine::ArgumentNullError);
    int runs = 0;
    // The second callback may be left out, and the command can then be executed at any time.
    Vantor::RelayCommand always([&] { ++runs; });
    EXPECT_TRUE(always.CanExecute());
    always.Execute();
    EXPECT_EQ(runs, 1);
}

}  // namespace
