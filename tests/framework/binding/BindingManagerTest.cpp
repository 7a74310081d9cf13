#include "framework/binding/BindingManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "engine/text/Format.h"
#include "framework/binding/BindUtility.h"
#include "framework/binding/BindableComponent.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/BindingUtility.h"
#include "framework/binding/DataContext.h"
#include "framework/binding/DataContextRegister.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/RecordingBinding.h"

namespace {

using Vantor::BindingManager;
using Vantor::BindUtility;
using Vantor::DataContext;
using testsupport::RecordingBinding;

std::vector<std::string>* journal = nullptr;

// A view model as the game writes them: registers on its first frame, withdraws when destroyed.
class TitleViewModel : public Vantor::BindableComponent {
    ENGINE_OBJECT(TitleViewModel, Vantor::BindableComponent)
public:
    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { SetProperty(title_, std::move(title), "Title"); }

protected:
    void OnStarted() override { BindUtility::AddSource(this, "TitleViewModel"); }
    void OnDestroyed() override { BindUtility::RemoveSource(this); }

private:
    static void Describe(engine::TypeBuilder<TitleViewModel>& t) { t.Property("Title", &TitleViewModel::Title); }
    std::string title_;
};
ENGINE_REGISTER(TitleViewModel)

// A binder as the game writes them: adds its binding to the nearest data context on its first
// frame, removes it when destroyed.
class TitleBinder : public engine::Component {
    ENGINE_OBJECT(TitleBinder, engine::Component)
protected:
    void OnStarted() override { dataContext_ = Vantor::BindingUtility::AddBinding(&binding_, Owner()); }
    void OnDestroyed() override { Vantor::BindingUtility::RemoveBinding(&binding_, dataContext_); }

private:
    RecordingBinding binding_{"label", "Title", *journal};
    Vantor::IDataContext* dataContext_ = nullptr;
};
ENGINE_REGISTER(TitleBinder)

class Model : public Vantor::BindableObject {
    ENGINE_OBJECT(Model, Vantor::BindableObject)
public:
    explicit Model(std::string title = "") : title_(std::move(title)) {}
    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { SetProperty(title_, std::move(title), "Title"); }

private:
    static void Describe(engine::TypeBuilder<Model>& t) { t.Property("Title", &Model::Title); }
    std::string title_;
};
ENGINE_REGISTER(Model)

class BindingManagerTest : public ::testing::Test {
protected:
    BindingManagerTest() { journal = &lines; }
    void SetUp() override { BindingManager::Instance().Clear(); }
    ~BindingManagerTest() override { journal = nullptr; }

    // A screen: a root with a data context enrolled for "TitleViewModel", and a label below it.
    engine::SceneObject& OpenScreen() {
        engine::SceneObject& screen = runtime.CreateObject("Screen");
        screen.SetActiveSelf(false);
        screen.Attach<DataContext>();
        screen.Attach<Vantor::DataContextRegister>().SetRequiredSource("TitleViewModel");
        screen.CreateChild("Label").Attach<TitleBinder>();
        screen.SetActiveSelf(true);
        return screen;
    }
    TitleViewModel& CreateViewModel(const std::string& title) {
        TitleViewModel& viewModel = runtime.CreateObject("ViewModel").Attach<TitleViewModel>();
        viewModel.SetTitle(title);
        return viewModel;
    }
    void Frame() { runtime.RunFrame(1.0 / 60); }

    testsupport::CapturingLogSink log;
    std::vector<std::string> lines;
    engine::Runtime runtime{1};
};

// The road from a view model to a widget: the order in which screen and view model appear does
// not change what the widget sees.
TEST_F(BindingManagerTest, ScreenAndViewModelMeetInEitherOrder) {
    for (const bool screenFirst : {true, false}) {
        BindingManager::Instance().Clear();
        lines.clear();
        engine::SceneObject* screen = nullptr;
        TitleViewModel* viewModel = nullptr;
        if (screenFirst) {
            screen = &OpenScreen();
            Frame();  // the binder adds its binding to the unbound context
            EXPECT_TRUE(lines.empty()) << "nothing is bound before the view model exists";
            viewModel = &CreateViewModel("Hello");
            Frame();  // the view model registers
        } else {
            viewModel = &CreateViewModel("Hello");
            Frame();
            screen = &OpenScreen();  // the context binds at once, still without bindings
            Frame();                 // the binding is added to a bound context
        }
        EXPECT_EQ(lines, (std::vector<std::string>{"label bound", "label=\"Hello\""})) << screenFirst;

        viewModel->SetTitle("World");
        viewModel->SetTitle("World");
        EXPECT_EQ(lines.back(), "label=\"World\"");
        EXPECT_EQ(lines.size(), 3u) << "synchronous, and only real changes";

        viewModel->Owner().DestroyAtFrameEnd();
        Frame();
        EXPECT_EQ(lines.back(), "label unbound");
        EXPECT_EQ(BindingManager::Instance().GetSource("TitleViewModel"), nullptr);

        // The context stays enrolled: the next view model of that name binds it again.
        TitleViewModel& next = CreateViewModel("Again");
        Frame();
        EXPECT_EQ(lines.back(), "label=\"Again\"") << screenFirst;
        EXPECT_EQ(lines.size(), 6u);
        screen->DestroyAtFrameEnd();
        Frame();
        EXPECT_EQ(lines.back(), "label unbound");
        next.Owner().DestroyAtFrameEnd();
        Frame();
    }
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning) + log.Count(engine::LogSeverity::Error), 0u);
}

TEST_F(BindingManagerTest, SecondSourceOfANameIsRefused) {
    BindingManager& manager = BindingManager::Instance();
    Model first("first"), second("second");
    BindUtility::AddSource(&first, "Info");
    BindUtility::AddSource(&second, "Info");
    EXPECT_EQ(log.Lines().size(), 0u) << "the utility refuses without a line";
    manager.AddSource(&second, "Info");
    EXPECT_EQ(log.Count("Source Info is already added."), 1u);
    EXPECT_EQ(manager.GetSource("Info"), &first);

    BindUtility::RemoveSource(&second);  // never registered: nothing changes
    BindUtility::AddSource(nullptr, "Info");
    BindUtility::RemoveSource(nullptr);
    EXPECT_EQ(manager.GetSource("Info"), &first);
    EXPECT_THROW(manager.AddSource(nullptr, "Info"), engine::ArgumentNullError);
    EXPECT_THROW(manager.RemoveSource(nullptr), engine::ArgumentNullError);
    EXPECT_THROW(manager.AddDataContext(nullptr, "Info"), engine::ArgumentNullError);
}

TEST_F(BindingManagerTest, DataContextsOfANameBindInEnrolmentOrderAndRefresh) {
    BindingManager& manager = BindingManager::Instance();
    engine::SceneObject& root = runtime.CreateObject("Root");
    DataContext& a = root.CreateChild("A").Attach<DataContext>();
    DataContext& b = root.CreateChild("B").Attach<DataContext>();
    RecordingBinding bindingA("a", "Title", lines), bindingB("b", "Title", lines);
    a.AddBinding(&bindingA);
    b.AddBinding(&bindingB);
    manager.AddDataContext(&b, "Info");
    manager.AddDataContext(&a, "Info");
    manager.AddDataContext(&a, "Other");
    EXPECT_EQ(log.Count(engine::Format("DataContext {0} is already registered.", a.ToString())), 1u);

    Model model("one");
    manager.AddSource(&model, "Info");
    EXPECT_EQ(lines, (std::vector<std::string>{"b bound", "b=\"one\"", "a bound", "a=\"one\""}));

    lines.clear();
    manager.RefreshSource(&model);
    EXPECT_EQ(lines, (std::vector<std::string>{"b unbound", "a unbound", "b bound", "b=\"one\"", "a bound", "a=\"one\""}));

    lines.clear();
    manager.RemoveDataContext(&b);
    EXPECT_EQ(lines, (std::vector<std::string>{"b unbound"}));
    manager.RemoveDataContext(&b);
    EXPECT_EQ(log.Count(engine::Format("DataContext {0} is unregistered.", b.ToString())), 1u);

    lines.clear();
    manager.Clear();
    EXPECT_EQ(lines, (std::vector<std::string>{"a unbound"}));
    EXPECT_EQ(manager.GetSource("Info"), nullptr);
    manager.AddSource(&model, "Info");
    EXPECT_EQ(lines.size(), 1u) << "cleared contexts are no longer enrolled";
    manager.Clear();
}

TEST_F(BindingManagerTest, DebugLinesOnlyWhenEnabled) {
    BindingManager& manager = BindingManager::Instance();
    Model model;
    manager.AddSource(&model, "Info");
    manager.RemoveSource(&model);
    EXPECT_EQ(log.Lines().size(), 0u);
    manager.SetEnableDebug(true);
    manager.AddSource(&model, "Info");
    manager.RemoveSource(&model);
    manager.SetEnableDebug(false);
    EXPECT_EQ(log.Count("AddSource, sourceName=Info, source=Model #"), 1u);
    EXPECT_EQ(log.Count("RemoveSource, source=Model #"), 1u);
}

TEST_F(BindingManagerTest, ScreenWithoutDataContextLogsAndBindsNothing) {
    engine::SceneObject& screen = runtime.CreateObject("Screen");
    screen.Attach<Vantor::DataContextRegister>();
    EXPECT_EQ(log.Count("No data context"), 1u);
    screen.CreateChild("Label").Attach<TitleBinder>();
    Frame();
    EXPECT_EQ(log.Count("Failed to find DataContext"), 1u);
    CreateViewModel("Hello");
    Frame();
    EXPECT_TRUE(lines.empty());
}

}  // namespace
