/*
 * Exercises the scene tree through a live Runtime: child order and reparenting, activity inherited
 * from ancestors, component lookup, access by type and field name, and copies of whole trees. The
 * classes at the top supply components with differently shaped fields: plain values, references to
 * objects and components, lists, and owned records. Their Describe functions tie field names to
 * members, and the copy tests check those described fields one by one. The fixture gives every
 * test its own runtime and root object, so trees never carry over from one test to the next.
 */
#include "engine/scene/SceneObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/List.h"
#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "tests/support/CallbackJournal.h"
#include "tests/support/CapturingLogSink.h"

namespace scenetest {

class Tag : public engine::Component {
    ENGINE_OBJECT(Tag, engine::Component)
public:
    std::string text;
    float size = 12;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<Tag> buddy;
    // Left out of Describe on purpose of the check below: it only ever holds what text was when
    // OnCreated ran. In a copy it equals text only if the fields were filled in before that
    // callback.
    std::string seenAtCreation;

protected:
    void OnCreated() override { seenAtCreation = text; }

private:
    static void Describe(engine::TypeBuilder<Tag>& t) {
        t.Field("text", &Tag::text);
        t.Field("size", &Tag::size);
        t.Field("target", &Tag::target);
        t.Field("buddy", &Tag::buddy);
    }
};
ENGINE_REGISTER(Tag)

class BoldTag : public Tag {
    // Adds no fields of its own. It serves to show that a lookup for Tag also matches a derived
    // type and that inherited fields can be set by name.
    ENGINE_OBJECT(BoldTag, Tag)
};
ENGINE_REGISTER(BoldTag)

// A record a component owns: a label for some objects of the tree.
class Caption : public engine::Object {
    ENGINE_OBJECT(Caption, engine::Object)
public:
    std::string text;
    engine::List<engine::Ref<engine::SceneObject>> shownOn;

private:
    static void Describe(engine::TypeBuilder<Caption>& t) {
        t.Field("text", &Caption::text);
        t.Field("shownOn", &Caption::shownOn);
    }
};
ENGINE_REGISTER(Caption)

class Captions : public engine::Component {
    ENGINE_OBJECT(Captions, engine::Component)
public:
    // Three ways to hold data, each with its own result in a copy: captions are owned through
    // pointers and must be duplicated, marked only refers to objects, and title is a record
    // embedded by value whose own references need redirecting too.
    engine::List<std::shared_ptr<Caption>> captions;
    engine::List<engine::Ref<engine::SceneObject>> marked;
    Caption title;

private:
    static void Describe(engine::TypeBuilder<Captions>& t) {
        t.Field("captions", &Captions::captions);
        t.Field("marked", &Captions::marked);
        t.Field("title", &Captions::title);
    }
};
ENGINE_REGISTER(Captions)

class Fixed : public engine::Component {
    ENGINE_OBJECT(Fixed, engine::Component)
public:
    // The only constructor needs an int, so there is no default constructor through which an
    // instance could be made from the type alone. The test for skipped components depends on this.
    explicit Fixed(int) {}
};
ENGINE_REGISTER(Fixed)

}  // namespace scenetest

namespace {

using engine::Runtime;
using engine::SceneObject;
using scenetest::BoldTag;
using scenetest::Tag;
using testing::ElementsAre;

class SceneObjectTest : public testing::Test {
protected:
    // Must stay declared before root: members are initialised in declaration order, and root is
    // created by this runtime.
    Runtime runtime{5};
    SceneObject& root = runtime.CreateObject("root");

    // Lists names by child index, so one comparison checks both which children exist and their
    // order.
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
    // An index past the end is clamped rather than refused: 99 among three children puts c last,
    // which brings b back to index 1.
    c.MoveToIndex(99);
    EXPECT_THAT(ChildNames(root), ElementsAre("a", "b", "c"));
    EXPECT_EQ(b.IndexInParent(), 1u);

    b.ChangeParent(&a);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_THAT(ChildNames(root), ElementsAre("a", "c"));
    EXPECT_TRUE(root.IsAncestorOf(b));
    // b now sits under a, so this move would close a loop, as would making a its own parent.
    EXPECT_THROW(a.ChangeParent(&b), engine::ArgumentError);
    EXPECT_THROW(a.ChangeParent(&a), engine::ArgumentError);

    // A null parent turns b into a root of the active scene, added after the existing roots, hence
    // the index RootCount() - 1.
    b.ChangeParent(nullptr);
    EXPECT_EQ(&b.GetScene(), &runtime.ActiveScene());
    EXPECT_EQ(b.IndexInParent(), runtime.ActiveScene().RootCount() - 1);

    // Objects cannot move between runtimes: a parent that belongs to another one is refused.
    Runtime other(1);
    EXPECT_THROW(b.ChangeParent(&other.CreateObject("elsewhere")), engine::ArgumentError);
}

TEST_F(SceneObjectTest, ActiveInTreeFollowsAncestors) {
    SceneObject& child = root.CreateChild("child");
    SceneObject& grandchild = child.CreateChild("grandchild");
    root.SetActiveSelf(false);
    // Switching off root leaves the child's own flag alone; only the combined state, which takes
    // in every ancestor, changes.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(grandchild.ActiveInTree());
    SceneObject& late = child.CreateChild("late");
    EXPECT_FALSE(late.ActiveInTree());
    // Moving out from under the inactive root is enough to make late active, which shows that its
    // own flag was on all along.
    late.ChangeParent(nullptr);
    EXPECT_TRUE(late.ActiveInTree());
    root.SetActiveSelf(true);
    EXPECT_TRUE(grandchild.ActiveInTree());
}

TEST_F(SceneObjectTest, FindsComponentsUpAndDownWithInactiveOnRequest) {
    Tag& top = root.Attach<Tag>();
    SceneObject& middle = root.CreateChild("middle");
    SceneObject& bottom = middle.CreateChild("bottom");
    BoldTag& deep = bottom.Attach<BoldTag>();
    middle.SetActiveSelf(false);

    EXPECT_EQ(root.Find<Tag>(), &top);
    // Find looks at the object itself and does not descend, so the BoldTag two levels down is not
    // seen.
    EXPECT_EQ(root.Find<BoldTag>(), nullptr);
    EXPECT_EQ(root.FindDown<BoldTag>(), nullptr);
    EXPECT_EQ(root.FindDown<BoldTag>(true), &deep);
    // The object's own component comes before those of its descendants, and deep counts as a Tag
    // through its base class.
    EXPECT_THAT(root.FindAllDown<Tag>(true), ElementsAre(&top, &deep));
    EXPECT_THAT(root.FindAllDown<Tag>(), ElementsAre(&top));
    EXPECT_EQ(bottom.FindUp<Tag>(), &top);  // bottom and middle are inactive: skipped
    EXPECT_EQ(bottom.FindUp<Tag>(true), &deep);

    // The component drops out of lookups at once, even with inactive ones included, although no
    // frame has ended yet.
    deep.DestroyAtFrameEnd();
    EXPECT_EQ(root.FindDown<BoldTag>(true), nullptr);
}

TEST_F(SceneObjectTest, AttachByTypeNameThenSetFieldsByName) {
    engine::Component& made = root.Attach("BoldTag");
    made.SetPropertyValue("text", "hello");
    // An int is converted to the float field, so 20 reads back as 20.0f.
    made.SetPropertyValue("size", 20);
    made.SetPropertyValue("target", &root);
    auto& label = static_cast<BoldTag&>(made);
    EXPECT_EQ(label.text, "hello");
    EXPECT_EQ(label.size, 20.0f);
    EXPECT_EQ(label.target.Get(), &root);
    EXPECT_THROW(made.SetPropertyValue("buddy", &root), engine::InvalidCastError);  // a SceneObject is no Tag
    EXPECT_THROW(root.Attach("Unicorn"), engine::ArgumentError);
    // The name has to be that of a component type; a scene object cannot be attached to another.
    EXPECT_THROW(root.Attach("SceneObject"), engine::ArgumentError);
}

TEST_F(SceneObjectTest, CopyDuplicatesTheTreeWithFieldsAndInnerReferences) {
    SceneObject& outside = runtime.CreateObject("outside");
    Tag& label = root.Attach<Tag>();
    label.text = "title";
    label.target = &outside;
    SceneObject& child = root.CreateChild("child");
    child.SetActiveSelf(false);
    BoldTag& inner = child.Attach<BoldTag>();
    // The references now cover three directions: label points out of the tree, label points down
    // to inner, and inner points back up to root. Only the first may survive a copy unchanged.
    label.buddy = &inner;
    inner.target = &root;
    inner.SetEnabled(false);

    SceneObject& copy = runtime.Copy(root);
    ASSERT_EQ(copy.ChildCount(), 1u);
    SceneObject& copiedChild = copy.ChildAt(0);
    Tag* copiedLabel = copy.Find<Tag>();
    BoldTag* copiedInner = copiedChild.Find<BoldTag>();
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

TEST_F(SceneObjectTest, CopyCopiesTheRecordsAComponentOwnsAndPointsListedReferencesIntoTheCopy) {
    SceneObject& outside = runtime.CreateObject("outside");
    SceneObject& child = root.CreateChild("child");
    auto& original = root.Attach<scenetest::Captions>();
    // emplace_back returns the stored shared pointer, so caption refers to the very record the
    // component owns and later changes to it reach the component.
    auto& caption = *original.captions.Items().emplace_back(std::make_shared<scenetest::Caption>());
    caption.text = "hello";
    caption.shownOn.Add(&child);
    caption.shownOn.Add(&outside);
    original.marked.Add(&root);
    original.title.text = "title";
    original.title.shownOn.Add(&child);

    // Opened just before the copy, so the zero below says that copying owned records and
    // references logs nothing.
    testsupport::CapturingLogSink log;
    SceneObject& copy = runtime.Copy(root);
    EXPECT_EQ(log.Lines().size(), 0u);
    const auto& copied = *copy.Find<scenetest::Captions>();
    ASSERT_EQ(copied.captions.size(), 1u);
    EXPECT_NE(copied.captions[0].get(), &caption) << "a record of its own";
    EXPECT_EQ(copied.captions[0]->text, "hello");
    EXPECT_THAT(copied.captions[0]->shownOn.Items(), ElementsAre(&copy.ChildAt(0), &outside));
    EXPECT_THAT(copied.marked.Items(), ElementsAre(&copy));
    EXPECT_EQ(copied.title.text, "title");
    EXPECT_THAT(copied.title.shownOn.Items(), ElementsAre(&copy.ChildAt(0)));
    EXPECT_THAT(caption.shownOn.Items(), ElementsAre(&child, &outside)) << "the original keeps its own";
}

TEST_F(SceneObjectTest, CopyLeavesOutComponentsThatCannotBeCreatedByType) {
    testsupport::CapturingLogSink capture;
    root.Attach(std::make_unique<scenetest::Fixed>(3));
    root.Attach<Tag>();
    SceneObject& copy = runtime.Copy(root, &runtime.CreateObject("holder"));
    EXPECT_EQ(copy.ComponentCount(), 1u);
    EXPECT_EQ(copy.Parent()->Name(), "holder");
    // Counted before the second copy below, since that one has a Fixed to leave out as well.
    EXPECT_EQ(capture.Count("leaves out Fixed"), 1u);

    // The slot is created while the arguments are evaluated, before Copy runs, so it is part of
    // what gets copied. The single child of the result is the copied slot.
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
    // The original has to be active when copied, or the copies would have no OnEnabled lines to
    // show. Clearing the journal afterwards drops the lines the original wrote while coming to
    // life.
    original.SetActiveSelf(true);
    journal.Clear();
    runtime.Copy(original);
    // Each object is created and enabled before its child starts, rather than all being created
    // first and enabled later.
    EXPECT_THAT(journal.lines, ElementsAre("P.OnCreated", "P.OnEnabled", "Q.OnCreated", "Q.OnEnabled"));
}

}  // namespace
