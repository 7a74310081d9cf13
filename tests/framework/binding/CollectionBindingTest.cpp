// Collection bindings: one view per item kept in step with the list's changes, the collection
// view's filter and order, the list that makes views only for the rows in sight, and the
// carousel of rows.

#include "framework/binding/CollectionBinding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "engine/widgets/Carousel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetRect.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/BindingUtility.h"
#include "framework/binding/DataContext.h"
#include "framework/binding/ICollectionViewItem.h"
#include "framework/binding/ObservableList.h"
#include "framework/binding/binders/CollectionAnimBinder.h"
#include "framework/binding/binders/CollectionBinder.h"
#include "framework/binding/binders/ListDynamicBinder.h"
#include "tests/support/BinderTestScreen.h"

namespace collectiontest {

class DiaryNote : public Vantor::BindableObject, public Vantor::ICollectionViewItem {
    ENGINE_OBJECT(DiaryNote, Vantor::BindableObject)
public:
    explicit DiaryNote(std::string name = "") : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    int32_t Index() const override { return index_; }
    void SetIndex(int32_t index) override { index_ = index; }

private:
    static void Describe(engine::TypeBuilder<DiaryNote>& t) { t.Property("Name", &DiaryNote::Name); }
    std::string name_;
    int32_t index_ = -1;
};
ENGINE_REGISTER(DiaryNote)

using NotePtr = std::shared_ptr<DiaryNote>;

class NoteBook : public Vantor::BindableObject {
    ENGINE_OBJECT(NoteBook, Vantor::BindableObject)
public:
    Vantor::ObservableList<NotePtr> notes;
    Vantor::ObservableList<NotePtr> archive;
    bool showArchive = false;
    Vantor::ICollectionView* view = nullptr;
    int32_t notANumberList = 5;

    void ShowArchive(bool show) {
        showArchive = show;
        NotifyPropertyChanged("Shown");
    }

private:
    static void Describe(engine::TypeBuilder<NoteBook>& t) {
        t.Field("Notes", &NoteBook::notes);
        t.Property("Shown", [](const NoteBook& d) { return static_cast<const engine::Collection*>(d.showArchive ? &d.archive : &d.notes); });
        t.Field("View", &NoteBook::view);
        t.Field("NotAList", &NoteBook::notANumberList);
    }
};
ENGINE_REGISTER(NoteBook)

}  // namespace collectiontest

namespace {

using collectiontest::NoteBook;
using collectiontest::DiaryNote;
using collectiontest::NotePtr;
using engine::SceneObject;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr double kFrame = 1.0 / 60;

NotePtr MakeNote(const std::string& name) { return std::make_shared<DiaryNote>(name); }

// The names of the notes the live rows under parent are bound to, in sibling order.
std::vector<std::string> Rows(const SceneObject& parent) {
    std::vector<std::string> names;
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        const SceneObject& row = parent.ChildAt(i);
        if (row.IsMarkedForDestruction() || !row.ActiveSelf()) continue;
        const auto* note = dynamic_cast<const DiaryNote*>(Vantor::BindingUtility::FindOwnDataContext(row)->Source());
        names.push_back(note ? note->Name() : "?");
    }
    return names;
}

class CollectionBindingTest : public testsupport::BinderTestScreen {
protected:
    SceneObject& container = screen.CreateChild("Container");
    SceneObject& rowTemplate = MakeTemplate();
    NoteBook diary;

    SceneObject& MakeTemplate() {
        SceneObject& row = runtime.CreateObject("Row");
        row.SetActiveSelf(false);
        row.Attach<Vantor::DataContext>();
        row.Attach<engine::WidgetRect>();
        return row;
    }
    Vantor::CollectionBinder& Binder(const std::string& path, const std::string& viewPath = "") {
        SceneObject& object = screen.CreateChild("Notes");
        object.SetActiveSelf(false);
        auto& binder = object.Attach<Vantor::CollectionBinder>();
        binder.SetPropertyValue("collectionPath", path);
        binder.SetPropertyValue("collectionViewPath", viewPath);
        binder.SetPropertyValue("viewTemplate", &rowTemplate);
        binder.SetPropertyValue("container", &container);
        object.SetActiveSelf(true);
        runtime.RunFrame(kFrame);
        return binder;
    }
};

TEST_F(CollectionBindingTest, ARepeatedItemHasOneViewUntilItsLastOccurrenceGoes) {
    const NotePtr a = MakeNote("a");
    diary.notes.AddRange({a, MakeNote("b"), a});
    Vantor::CollectionBinder& binder = Binder("Notes");
    context.SetSource(&diary);
    EXPECT_EQ(binder.GetCollectionBinding()->ViewCount(), 2u);
    EXPECT_THAT(Rows(container), ElementsAre("a", "b"));

    diary.notes.RemoveAt(2);
    EXPECT_NE(binder.GetCollectionBinding()->ViewOf(engine::Value(a.get())), nullptr);
    diary.notes.Remove(a);
    EXPECT_EQ(binder.GetCollectionBinding()->ViewOf(engine::Value(a.get())), nullptr);
    EXPECT_THAT(Rows(container), ElementsAre("b"));

    context.SetSource(nullptr);
    EXPECT_TRUE(Rows(container).empty());
    runtime.RunFrame(kFrame);
    EXPECT_EQ(container.ChildCount(), 0u) << "without a pool, released views are destroyed";
}

TEST_F(CollectionBindingTest, OnlyAReplaceOrAMoveReordersTheViews) {
    struct Case {
        const char* what;
        void (*change)(Vantor::ObservableList<NotePtr>& notes);
        std::vector<std::string> rows;
        size_t madeViews;
    };
    const Case cases[] = {
        {"an insertion in the middle is placed last",
         [](auto& notes) { notes.Insert(1, MakeNote("d")); }, {"c", "a", "b", "d"}, 1},
        {"a replace puts the views in the list's order",
         [](auto& notes) { notes.Set(1, MakeNote("e")); }, {"c", "e", "b"}, 1},
        {"a sort moves the views and makes none",
         [](auto& notes) { notes.Sort([](const NotePtr& x, const NotePtr& y) { return x->Name() < y->Name(); }); },
         {"a", "b", "c"}, 0},
        {"a removal keeps the order", [](auto& notes) { notes.RemoveAt(0); }, {"a", "b"}, 0},
        {"a reset of a full list keeps its rows", [](auto& notes) { notes.NotifyCollectionReset(); }, {"c", "a", "b"}, 3},
        {"a clear releases them all", [](auto& notes) { notes.Clear(); }, {}, 0},
    };
    Binder("Notes");
    for (const Case& c : cases) {
        NoteBook model;
        model.notes.AddRange({MakeNote("c"), MakeNote("a"), MakeNote("b")});
        context.SetSource(&model);
        runtime.RunFrame(kFrame);
        const size_t before = container.ChildCount();
        c.change(model.notes);
        const size_t made = container.ChildCount() - before;
        EXPECT_THAT(Rows(container), ElementsAreArray(c.rows)) << c.what;
        EXPECT_EQ(made, c.madeViews) << c.what;
        context.SetSource(nullptr);
        runtime.RunFrame(kFrame);
    }
}

TEST_F(CollectionBindingTest, ViewsFollowThePropertyToAnotherCollection) {
    diary.notes.Add(MakeNote("today"));
    diary.archive.AddRange({MakeNote("old"), MakeNote("older")});
    Binder("Shown");
    context.SetSource(&diary);
    EXPECT_THAT(Rows(container), ElementsAre("today"));
    diary.ShowArchive(true);
    EXPECT_THAT(Rows(container), ElementsAre("old", "older"));
    diary.notes.Add(MakeNote("ignored"));  // no longer watched
    diary.archive.Add(MakeNote("oldest"));
    EXPECT_THAT(Rows(container), ElementsAre("old", "older", "oldest"));
}

TEST_F(CollectionBindingTest, ACollectionViewFiltersAndOrdersTheRowsForTheViewModel) {
    diary.notes.AddRange({MakeNote("b"), MakeNote("c"), MakeNote("a")});
    Vantor::CollectionBinder& binder = Binder("Notes", "View");
    context.SetSource(&diary);
    ASSERT_NE(diary.view, nullptr);
    EXPECT_EQ(diary.view, binder.GetCollectionView());

    int changes = 0;
    diary.view->ViewChanged().Subscribe([&] { ++changes; });
    diary.view->SetFilter([](const engine::Value& item) { return item.As<DiaryNote*>()->Name() != "c"; });
    diary.view->SetSort([](const engine::Value& x, const engine::Value& y) {
        return x.As<DiaryNote*>()->Name().compare(y.As<DiaryNote*>()->Name());
    });
    EXPECT_THAT(Rows(container), ElementsAre("b", "c", "a")) << "nothing changes before Refresh";
    diary.view->Refresh();
    EXPECT_EQ(diary.view->Count(), 2);
    EXPECT_THAT(Rows(container), ElementsAre("a", "b"));
    EXPECT_EQ(diary.notes[0]->Index(), 1);
    EXPECT_EQ(diary.notes[1]->Index(), 2) << "a hidden row has its place too";
    EXPECT_EQ(changes, 1);

    diary.notes.Add(MakeNote("aa"));  // every change refreshes the view
    EXPECT_THAT(Rows(container), ElementsAre("a", "aa", "b"));
    diary.view->SetFilter([](const engine::Value&) { return false; });
    diary.view->Refresh();
    EXPECT_EQ(diary.view->Count(), 0);
    EXPECT_TRUE(Rows(container).empty());

    context.SetSource(nullptr);
    EXPECT_EQ(diary.view, nullptr) << "handed back when the view model goes";
}

TEST_F(CollectionBindingTest, ProblemsAreLoggedAndLeaveTheListEmpty) {
    SceneObject& bare = runtime.CreateObject("Bare");
    bare.SetActiveSelf(false);
    Vantor::CollectionBinder& noContext = Binder("Notes");
    noContext.SetPropertyValue("viewTemplate", &bare);
    Vantor::CollectionBinding notAList("NotAList", &noContext);
    Vantor::CollectionBinding missing("Nothing", &noContext);
    Vantor::CollectionBinding noFactory("Notes", nullptr);
    notAList.Bind(diary);
    missing.Bind(diary);
    noFactory.Bind(diary);
    EXPECT_FALSE(notAList.IsBound() || missing.IsBound() || noFactory.IsBound());
    EXPECT_EQ(log.Count("Binding failed, collection source is not IEnumerable object. source=NoteBook"), 1u);
    EXPECT_EQ(log.Count("Binding failed, collectionObject is null"), 1u);
    EXPECT_EQ(log.Count("factory is null"), 1u);

    SceneObject& object = screen.CreateChild("Broken");
    object.SetActiveSelf(false);
    auto& broken = object.Attach<Vantor::CollectionBinder>();
    broken.SetPropertyValue("collectionPath", std::string("Notes"));
    broken.SetPropertyValue("viewTemplate", &bare);
    object.SetActiveSelf(true);
    runtime.RunFrame(kFrame);
    EXPECT_EQ(log.Count("ViewTemplate need IDataContext component (SceneObject 'Broken')"), 1u);
    EXPECT_EQ(broken.GetCollectionBinding(), nullptr);
}

// A scroll view 350 high showing a content of rows 100 high, scrolled by moving the content up.
class DynamicListTest : public CollectionBindingTest {
protected:
    SceneObject& view = screen.CreateChild("List");
    engine::WidgetRect& viewport = view.Attach<engine::WidgetRect>();
    engine::ScrollView& scroll = view.Attach<engine::ScrollView>();
    engine::WidgetRect& content = view.CreateChild("Content").Attach<engine::WidgetRect>();

    Vantor::ListDynamicBinder& List(float itemSize) {
        viewport.SetSizeAdjust({300, 350});
        content.SetLowerAnchor({0, 1});
        content.SetUpperAnchor({1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeAdjust({0, 0});
        scroll.SetContent(&content);
        rowTemplate.Attach<engine::WidgetRect>();
        auto& binder = view.Attach<Vantor::ListDynamicBinder>();
        binder.SetPropertyValue("path", std::string("Notes"));
        binder.SetPropertyValue("itemTemplate", &rowTemplate);
        binder.SetPropertyValue("itemSize", itemSize);
        runtime.RunFrame(kFrame);
        runtime.RunFrame(kFrame);  // it binds a frame after its first
        return binder;
    }
    std::vector<int32_t> LiveRows(const Vantor::ListDynamicBinder& binder) const {
        std::vector<int32_t> rows;
        for (const auto& [index, item] : binder.GetBinding()->Items()) rows.push_back(index);
        return rows;
    }
};

TEST_F(DynamicListTest, OnlyTheRowsInSightHaveViewsAndAScrollUpdatesThemInAFrame) {
    for (int i = 0; i < 10; ++i) diary.notes.Add(MakeNote("n" + std::to_string(i)));
    context.SetSource(&diary);
    Vantor::ListDynamicBinder& binder = List(100);
    EXPECT_THAT(LiveRows(binder), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(content.Size(), (engine::Vector2{300, 1000}));

    content.SetPosition({0, 120});  // the player scrolls
    runtime.RunFrame(kFrame);
    EXPECT_THAT(LiveRows(binder), ElementsAre(1, 2, 3, 4));
    const SceneObject& row = *binder.GetBinding()->Items().at(4).view;
    EXPECT_EQ(row.Name(), "Row 4");
    EXPECT_EQ(row.Find<engine::WidgetRect>()->Position(), (engine::Vector2{150, -450}));
    EXPECT_EQ(row.Find<engine::WidgetRect>()->SizeAdjust(), (engine::Vector2{300, 100}));
    EXPECT_EQ(dynamic_cast<const DiaryNote*>(Vantor::BindingUtility::FindOwnDataContext(row)->Source())->Name(), "n4");

    const size_t copies = view.FindAllDown<Vantor::DataContext>(true).size();
    content.SetPosition({0, 650});  // to the end: the rows that left are reused
    runtime.RunFrame(kFrame);
    EXPECT_THAT(LiveRows(binder), ElementsAre(6, 7, 8, 9));
    EXPECT_EQ(view.FindAllDown<Vantor::DataContext>(true).size(), copies);

    diary.notes.RemoveRange(2, 8);  // a change makes the rows in sight again
    EXPECT_THAT(LiveRows(binder), ElementsAre(1));
    EXPECT_EQ(content.SizeAdjust(), (engine::Vector2{0, 200}));
}

TEST_F(DynamicListTest, AnEmptyListHasNoRowsAndAnItemSizeOfZeroShowsNoneAndSaysSo) {
    context.SetSource(&diary);
    Vantor::ListDynamicBinder& empty = List(100);
    EXPECT_TRUE(LiveRows(empty).empty());
    EXPECT_EQ(content.Size().y, 0.0f);

    empty.Owner().Find<Vantor::ListDynamicBinder>()->DestroyAtFrameEnd();
    runtime.RunFrame(kFrame);
    diary.notes.AddRange({MakeNote("a"), MakeNote("b")});
    Vantor::ListDynamicBinder& zero = List(0);
    EXPECT_TRUE(LiveRows(zero).empty());
    content.SetPosition({0, 50});
    runtime.RunFrame(kFrame);
    EXPECT_TRUE(LiveRows(zero).empty());
    EXPECT_EQ(log.Count("itemSize 0 is not above zero (SceneObject 'List')"), 1u);
}

TEST_F(CollectionBindingTest, ACarouselsCellsAreTheRowsAndAPressedCellIsScrolledToAndSelected) {
    SceneObject& object = screen.CreateChild("Albums");
    object.SetActiveSelf(false);
    auto& carousel = object.Attach<engine::Carousel>();
    auto& binder = object.Attach<Vantor::CollectionAnimBinder>();
    binder.SetPropertyValue("collectionPath", std::string("Notes"));
    binder.SetPropertyValue("viewTemplate", &rowTemplate);
    binder.SetPropertyValue("container", &container);
    object.SetActiveSelf(true);
    runtime.RunFrame(kFrame);
    int refreshed = 0;
    carousel.CellsRefreshed.Subscribe([&] { ++refreshed; });

    diary.notes.AddRange({MakeNote("a"), MakeNote("b"), MakeNote("c")});
    context.SetSource(&diary);
    EXPECT_EQ(carousel.DataCount(), 3);
    EXPECT_EQ(carousel.Cells().size(), 3u);
    EXPECT_EQ(refreshed, 3);

    carousel.PressCell(2);
    EXPECT_EQ(carousel.SelectedIndex(), 2);
    EXPECT_TRUE(carousel.IsScrolling());
    for (int i = 0; i < 30; ++i) runtime.RunFrame(kFrame);
    EXPECT_EQ(carousel.Position(), 2.0f);

    diary.notes.RemoveAt(0);
    EXPECT_EQ(carousel.DataCount(), 2);
}

}  // namespace
