// View pools: spare copies of a row template handed out and taken back within a capacity, found
// by template through the scene's pool manager, and used by a collection binder so that a list
// refilled copies nothing.

#include "framework/binding/ViewPool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/DataContext.h"
#include "framework/binding/ObservableList.h"
#include "framework/binding/ViewPoolManager.h"
#include "framework/binding/binders/CollectionBinder.h"
#include "tests/support/CapturingLogSink.h"

namespace pooltest {

// Counts the copies made of the template that carries it (a copy makes its components anew).
class CopyCounter : public engine::Component {
    ENGINE_OBJECT(CopyCounter, engine::Component)
public:
    // One counter for the whole process, so it carries over from test to test until the fixture's
    // constructor sets it back to zero.
    static inline int made = 0;
    CopyCounter() { ++made; }
};
ENGINE_REGISTER(CopyCounter)

class BookShelf : public Vantor::BindableObject {
    ENGINE_OBJECT(BookShelf, Vantor::BindableObject)
public:
    // Books holds further shelves, so one registered class serves both as the screen's view model
    // and as the model of a row.
    Vantor::ObservableList<std::shared_ptr<BookShelf>> books;

private:
    static void Describe(engine::TypeBuilder<BookShelf>& t) { t.Field("Books", &BookShelf::books); }
};
ENGINE_REGISTER(BookShelf)

}  // namespace pooltest

namespace {

using engine::SceneObject;
using pooltest::CopyCounter;
using pooltest::BookShelf;

constexpr double kFrame = 1.0 / 60;

class ViewPoolTest : public testing::Test {
protected:
    testsupport::CapturingLogSink log;
    engine::Runtime runtime{1};
    // Members are initialised in the order they are declared and MakeTemplate uses runtime, so
    // this has to stay below it.
    SceneObject& rowTemplate = MakeTemplate();

    // The body runs after the member initialisers: by then MakeTemplate has attached a CopyCounter
    // and raised the count to 1.
    ViewPoolTest() { CopyCounter::made = 0; }  // the template's own is no copy

    SceneObject& MakeTemplate() {
        SceneObject& row = runtime.CreateObject("Book");
        row.SetActiveSelf(false);
        row.Attach<Vantor::DataContext>();
        row.Attach<CopyCounter>();
        return row;
    }
    // A pool made as a scene makes it: its fields set before it comes to life.
    Vantor::ViewPool& Pool(SceneObject& object, int32_t preload, int32_t capacity) {
        object.SetActiveSelf(false);
        auto& pool = object.Attach<Vantor::ViewPool>();
        pool.SetPropertyValue("itemTemplate", &rowTemplate);
        pool.SetPropertyValue("preloadCount", preload);
        pool.SetPropertyValue("poolCapacity", capacity);
        // Activation is what makes the preloaded copies, so the three properties must be set above
        // this line.
        object.SetActiveSelf(true);
        return pool;
    }
};

TEST_F(ViewPoolTest, APoolHandsOutItsSpareViewsThenCopiesAndKeepsNoMoreThanItsCapacity) {
    SceneObject& poolObject = runtime.CreateObject("Pool");
    Vantor::ViewPool& pool = Pool(poolObject, 2, 3);
    // No frame has run yet: the preload happens inside the activation itself.
    EXPECT_EQ(CopyCounter::made, 2);
    EXPECT_EQ(pool.FreeCount(), 2u);
    EXPECT_EQ(poolObject.ChildCount(), 2u);
    EXPECT_FALSE(poolObject.ChildAt(0).ActiveSelf());

    std::vector<SceneObject*> views;
    // The capacity of 3 does not limit how many views are out at once; a pool with no spare left
    // makes another copy.
    for (int i = 0; i < 5; ++i) views.push_back(pool.GetViewItem());
    EXPECT_EQ(CopyCounter::made, 5) << "two spares, then three copies";
    EXPECT_TRUE(views[0]->ActiveSelf());
    EXPECT_EQ(pool.FreeCount(), 0u);

    // Five come back to a pool of capacity 3, so three are kept as spares and two are surplus.
    for (SceneObject* view : views) pool.ReleaseViewItem(*view);
    EXPECT_EQ(pool.FreeCount(), 3u);
    // The free count is right at once, but the surplus objects leave the pool's children only when
    // a frame has run.
    runtime.RunFrame(kFrame);
    EXPECT_EQ(poolObject.ChildCount(), 3u) << "the two beyond the capacity were destroyed";
    for (size_t i = 0; i < poolObject.ChildCount(); ++i) EXPECT_FALSE(poolObject.ChildAt(i).ActiveSelf());

    // Three spares are waiting, so this one is served without a copy and the count stays at 5.
    pool.GetViewItem();
    EXPECT_EQ(CopyCounter::made, 5);
}

TEST_F(ViewPoolTest, TheManagerFindsAPoolByItsTemplate) {
    EXPECT_EQ(Vantor::ViewPoolManager::Instance(), nullptr);
    EXPECT_EQ(log.Count("Can not find ViewPoolManager instance"), 1u);

    SceneObject& pools = runtime.CreateObject("Pools");
    Vantor::ViewPool& pool = Pool(pools.CreateChild("Books"), 0, 10);
    // Switched off so that the manager has its list of pools before it comes to life.
    pools.SetActiveSelf(false);
    auto& manager = pools.Attach<Vantor::ViewPoolManager>();
    engine::List<engine::Ref<Vantor::ViewPool>> list{&pool};
    manager.SetPropertyValue("pools", engine::Value(&list));
    pools.SetActiveSelf(true);

    EXPECT_EQ(Vantor::ViewPoolManager::Instance(), &manager);
    EXPECT_EQ(manager.GetPool(&rowTemplate), &pool);
    // An object that is no pool's template gives null and a log line with its name; no pool is
    // made for it.
    EXPECT_EQ(manager.GetPool(&pools), nullptr);
    EXPECT_EQ(log.Count("Template SceneObject 'Pools' has no pool"), 1u);
}

TEST_F(ViewPoolTest, AListThatUsesAPoolCopiesNothingWhenRefilled) {
    SceneObject& screen = runtime.CreateObject("Screen");
    Vantor::DataContext& context = screen.Attach<Vantor::DataContext>();
    SceneObject& pools = screen.CreateChild("Pools");
    // With nothing preloaded, the first fill has to copy; with a capacity of 2, only two of its
    // three rows can be kept.
    Vantor::ViewPool& pool = Pool(pools.CreateChild("Books"), 0, 2);
    pools.SetActiveSelf(false);
    auto& manager = pools.Attach<Vantor::ViewPoolManager>();
    engine::List<engine::Ref<Vantor::ViewPool>> list{&pool};
    manager.SetPropertyValue("pools", engine::Value(&list));
    pools.SetActiveSelf(true);

    SceneObject& shelfObject = screen.CreateChild("BookShelf");
    shelfObject.SetActiveSelf(false);
    auto& binder = shelfObject.Attach<Vantor::CollectionBinder>();
    binder.SetPropertyValue("collectionPath", std::string("Books"));
    binder.SetPropertyValue("viewTemplate", &rowTemplate);
    binder.SetPropertyValue("container", &shelfObject);
    binder.SetPropertyValue("usePool", true);
    shelfObject.SetActiveSelf(true);
    runtime.RunFrame(kFrame);

    BookShelf shelf;
    const auto book = [] { return std::make_shared<BookShelf>(); };
    shelf.books.AddRange({book(), book(), book()});
    context.SetSource(&shelf);
    // Three books and an empty pool make three copies, as soon as the source is set.
    EXPECT_EQ(CopyCounter::made, 3);
    shelf.books.Clear();
    EXPECT_EQ(pool.FreeCount(), 2u) << "the third went beyond the capacity";
    // Two books take the two kept views, so the copy count stays at 3 and no spare is left.
    shelf.books.AddRange({book(), book()});
    EXPECT_EQ(CopyCounter::made, 3);
    EXPECT_EQ(pool.FreeCount(), 0u);
    EXPECT_EQ(binder.GetCollectionBinding()->ViewCount(), 2u);
}

}  // namespace
