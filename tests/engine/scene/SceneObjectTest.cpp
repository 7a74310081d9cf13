#include "engine/scene/SceneObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "tests/support/CallbackJournal.h"
#include "tests/support/CapturingLogSink.h"

namespace scenetest {

class Label : public engine::Component {
    ENGINE_OBJECT(Label, engine::Component)
public:
    std::string text;
    float size = 12;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<Label> buddy;
    std::string seenAtCreation;

protected:
    void OnCreated() override { seenAtCreation = text; }

private:
    static void Describe(engine::TypeBuilder<Label>& t) {
        t.Field("text", &Label::text);
        t.Field("size", &Label::size);
        t.Field("target", &Label::target);
        t.Field("buddy", &Label::buddy);
    }
};
ENGINE_REGISTER(Label)

class BoldLabel : public Label {
    ENGINE_OBJECT(BoldLabel, Label)
};
ENGINE_REGISTER(BoldLabel)

class Fixed : public engine::Component {
    ENGINE_OBJECT(Fixed, engine::Component)
public:
    explicit Fixed(int) {}
};
ENGINE_REGISTER(Fixed)

}  // namespace scenetest

namespace {

using engine::Runtime;
using engine::SceneObject;
using scenetest::BoldLabel;
using scenetest::Label;
using testing::ElementsAre;

class SceneObjectTest : public testing::Test {
protected:
    Runtime runtime{5};
    SceneObject& root = runtime.CreateObject("root");

    static std::vector<std::string> ChildNames(const SceneObject& object) {
        std::vector<std::string> names;
        for (size_t i = 0; i < object.ChildCount(); ++i) names.push_back(object.ChildAt(i).Name());
        return names;
    }
};

TEST_F(SceneObjectTest, TreeKeepsOrderAndRefusesCycles) {
    SceneObject& a = root.CreateChild("a");
    SceneObject& b = root.CreateChild("b");
    SceneObject& c = root.CreateChild("c");
    c.MoveToIndex(0);
    EXPECT_THAT(ChildNames(root), ElementsAre("c", "a", "b"));
    c.MoveToIndex(99);
    EXPECT_THAT(ChildNames(root), ElementsAre("a", "b", "c"));
    EXPECT_EQ(b.IndexInParent(), 1u);

    b.ChangeParent(&a);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_THAT(ChildNames(root), ElementsAre("a", "c"));
    EXPECT_TRUE(root.IsAncestorOf(b));
    EXPECT_THROW(a.ChangeParent(&b), engine::ArgumentError);
    EXPECT_THROW(a.ChangeParent(&a), engine::ArgumentError);

    b.ChangeParent(nullptr);
    EXPECT_EQ(&b.GetScene(), &runtime.ActiveScene());
    EXPECT_EQ(b.IndexInParent(), runtime.ActiveScene().RootCount() - 1);

    Runtime other(1);
    EXPECT_THROW(b.ChangeParent(&other.CreateObject("elsewhere")), engine::ArgumentError);
}

TEST_F(SceneObjectTest, ActiveInTreeFollowsAncestors) {
    SceneObject& child = root.CreateChild("child");
    SceneObject& grandchild = child.CreateChild("grandchild");
    root.SetActiveSelf(false);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(grandchild.ActiveInTree());
    SceneObject& late = child.CreateChild("late");
    EXPECT_FALSE(late.ActiveInTree());
    late.ChangeParent(nullptr);
    EXPECT_TRUE(late.ActiveInTree());
    root.SetActiveSelf(true);
    EXPECT_TRUE(grandchild.ActiveInTree());
}

TEST_F(SceneObjectTest, FindsComponentsUpAndDownWithInactiveOnRequest) {
    Label& top = root.Attach<Label>();
    SceneObject& middle = root.CreateChild("middle");
    SceneObject& bottom = middle.CreateChild("bottom");
    BoldLabel& deep = bottom.Attach<BoldLabel>();
    middle.SetActiveSelf(false);

    EXPECT_EQ(root.Find<Label>(), &top);
    EXPECT_EQ(root.Find<BoldLabel>(), nullptr);
    EXPECT_EQ(root.FindDown<BoldLabel>(), nullptr);
    EXPECT_EQ(root.FindDown<BoldLabel>(true), &deep);
    EXPECT_THAT(root.FindAllDown<Label>(true), ElementsAre(&top, &deep));
    EXPECT_THAT(root.FindAllDown<Label>(), ElementsAre(&top));
    EXPECT_EQ(bottom.FindUp<Label>(), &top);  // bottom and middle are inactive: skipped
    EXPECT_EQ(bottom.FindUp<Label>(true), &deep);

    deep.DestroyAtFrameEnd();
    EXPECT_EQ(root.FindDown<BoldLabel>(true), nullptr);
}

TEST_F(SceneObjectTest, AttachByTypeNameThenSetFieldsByName) {
    engine::Component& made = root.Attach("BoldLabel");
    made.SetPropertyValue("text", "hello");
    made.SetPropertyValue("size", 20);
    made.SetPropertyValue("target", &root);
    auto& label = static_cast<BoldLabel&>(made);
    EXPECT_EQ(label.text, "hello");
    EXPECT_EQ(label.size, 20.0f);
    EXPECT_EQ(label.target.Get(), &root);
    EXPECT_THROW(made.SetPropertyValue("buddy", &root), engine::InvalidCastError);  // a SceneObject is no Label
    EXPECT_THROW(root.Attach("Unicorn"), engine::ArgumentError);
    EXPECT_THROW(root.Attach("SceneObject"), engine::ArgumentError);
}

TEST_F(SceneObjectTest, CopyDuplicatesTheTreeWithFieldsAndInnerReferences) {
    SceneObject& outside = runtime.CreateObject("outside");
    Label& label = root.Attach<Label>();
    label.text = "title";
    label.target = &outside;
    SceneObject& child = root.CreateChild("child");
    child.SetActiveSelf(false);
    BoldLabel& inner = child.Attach<BoldLabel>();
    label.buddy = &inner;
    inner.target = &root;
    inner.SetEnabled(false);

    SceneObject& copy = runtime.Copy(root);
    ASSERT_EQ(copy.ChildCount(), 1u);
    SceneObject& copiedChild = copy.ChildAt(0);
    Label* copiedLabel = copy.Find<Label>();
    BoldLabel* copiedInner = copiedChild.Find<BoldLabel>();
    ASSERT_NE(copiedLabel, nullptr);
    ASSERT_NE(copiedInner, nullptr);
    EXPECT_NE(copiedLabel, &label);
    EXPECT_EQ(copy.Name(), "root");
    EXPECT_FALSE(copiedChild.ActiveSelf());
    EXPECT_EQ(copiedLabel->text, "title");
    EXPECT_EQ(copiedLabel->seenAtCreation, "title");     // fields were set before OnCreated
    EXPECT_EQ(copiedLabel->target.Get(), &outside);      // outside the tree: kept
    EXPECT_EQ(copiedLabel->buddy.Get(), copiedInner);    // inside the tree: the copy's own
    EXPECT_EQ(copiedInner->target.Get(), &copy);
    EXPECT_FALSE(copiedInner->IsEnabled());
    EXPECT_TRUE(copiedLabel->IsInEffect());
}

TEST_F(SceneObjectTest, CopyLeavesOutComponentsThatCannotBeCreatedByType) {
    testsupport::CapturingLogSink capture;
    root.Attach(std::make_unique<scenetest::Fixed>(3));
    root.Attach<Label>();
    SceneObject& copy = runtime.Copy(root, &runtime.CreateObject("holder"));
    EXPECT_EQ(copy.ComponentCount(), 1u);
    EXPECT_EQ(copy.Parent()->Name(), "holder");
    EXPECT_EQ(capture.Count("leaves out Fixed"), 1u);

    SceneObject& inside = runtime.Copy(root, &root.CreateChild("slot"));  // a copy placed inside its original
    EXPECT_EQ(inside.ChildCount(), 1u);
    EXPECT_EQ(inside.Parent()->Parent(), &root);
}

TEST_F(SceneObjectTest, CopyComesToLifeInTreeOrder) {
    testsupport::CallbackJournal journal;
    SceneObject& original = runtime.CreateObject("P");
    original.SetActiveSelf(false);
    original.Attach<testsupport::JournalComponent>();
    original.CreateChild("Q").Attach<testsupport::JournalComponent>();
    original.SetActiveSelf(true);
    journal.Clear();
    runtime.Copy(original);
    EXPECT_THAT(journal.lines, ElementsAre("P.OnCreated", "P.OnEnabled", "Q.OnCreated", "Q.OnEnabled"));
}

}  // namespace
