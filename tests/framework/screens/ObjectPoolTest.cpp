// The object pool: preloading, growing, recycling and releasing one instance a frame, instances
// that leave its index when it destroys them, and objects that never came from it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneFile.h"
#include "framework/screens/IRecyclableInstance.h"
#include "framework/screens/ObjectPool.h"
#include "tests/support/CapturingLogSink.h"

namespace objectpooltest {

// Writes its object's name into the shared journal when recycled.
class Recycled final : public engine::Component, public Vantor::IRecyclableInstance {
    ENGINE_OBJECT(Recycled, engine::Component)
public:
    static inline std::vector<std::string>* journal = nullptr;

    void ActiveInstance() override {}
    void DeActiveInstance() override { journal->push_back(Owner().Name()); }
    engine::SceneObject& GetSceneObject() override { return Owner(); }
};
ENGINE_REGISTER(Recycled)

}  // namespace objectpooltest

namespace {

using engine::SceneObject;
using Vantor::ObjectPool;
using Vantor::TemplateConfig;

constexpr double kFrame = 1.0 / 60;

class ObjectPoolTest : public testing::Test {
protected:
    testsupport::CapturingLogSink log;
    engine::Runtime runtime{1};
    SceneObject& spark = Template("Spark");
    SceneObject& freeNode = runtime.CreateObject("Free");

    SceneObject& Template(const char* name) {
        SceneObject& object = runtime.CreateObject(name);
        object.SetActiveSelf(false);
        return object;
    }
    // A pool component whose scene list holds the configs.
    ObjectPool& Pool(std::vector<std::shared_ptr<TemplateConfig>> configs = {}) {
        SceneObject& object = runtime.CreateObject("Pool");
        object.SetActiveSelf(false);
        auto& pool = object.Attach<ObjectPool>();
        pool.freeNode = &freeNode;
        for (auto& config : configs) pool.templateConfigList.Add(std::move(config));
        object.SetActiveSelf(true);
        return pool;
    }
    static std::shared_ptr<TemplateConfig> Config(SceneObject& templateObject, int32_t preload, bool grow = true,
                                                  int32_t capacity = 0) {
        auto config = std::make_shared<TemplateConfig>();
        config->templateObject = &templateObject;
        config->preloadNumber = preload;
        config->willGrow = grow;
        config->poolCapacity = capacity;
        return config;
    }
};

TEST_F(ObjectPoolTest, TheScenesPoolsPreloadInactiveInstancesUnderANodeNamedAfterTheTemplate) {
    struct Case {
        int32_t preload;
        size_t made;
    };
    for (const Case c : {Case{3, 3}, Case{1, 1}, Case{0, 0}, Case{-2, 0}}) {
        ObjectPool& pool = Pool({Config(spark, c.preload)});
        TemplateConfig& config = *pool.FindPool(spark);
        SceneObject& node = *config.parentNode;
        EXPECT_EQ(node.Name(), "Spark");
        EXPECT_EQ(node.Parent(), &freeNode);
        EXPECT_EQ(node.ChildCount(), c.made) << c.preload;
        EXPECT_EQ(config.FreeCount(), c.made) << c.preload;
        for (size_t i = 0; i < node.ChildCount(); ++i) {
            EXPECT_FALSE(node.ChildAt(i).ActiveSelf());
            EXPECT_TRUE(pool.KnowsInstance(node.ChildAt(i)));
        }
        pool.Owner().DestroyAtFrameEnd();
        runtime.RunFrame(kFrame);
    }
}

TEST_F(ObjectPoolTest, AnUnknownTemplateGetsAGrowingPoolThatKeepsThreeFree) {
    ObjectPool& pool = Pool();
    EXPECT_FALSE(pool.CheckTemplateInPool(spark));
    SceneObject* first = pool.GetFreeObject(spark);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(pool.CheckTemplateInPool(spark));
    EXPECT_EQ(first->Parent(), nullptr) << "taken out to the scene's root";
    EXPECT_FALSE(first->ActiveSelf()) << "the caller activates it";
    EXPECT_EQ(pool.FindPool(spark)->FreeCount(), 0u) << "one preloaded, and handed out";

    std::vector<SceneObject*> out{first};
    for (int i = 0; i < 3; ++i) out.push_back(pool.GetFreeObject(spark));
    for (SceneObject* instance : out) {
        ASSERT_NE(instance, nullptr);
        instance->SetActiveSelf(true);
        pool.SetFreeObject(*instance);
    }
    TemplateConfig& config = *pool.FindPool(spark);
    EXPECT_EQ(config.FreeCount(), 3u);
    EXPECT_TRUE(out[3]->IsMarkedForDestruction()) << "the fourth handed back finds the pool full";
    EXPECT_FALSE(pool.KnowsInstance(*out[3])) << "and leaves the index";
    EXPECT_EQ(out[0]->Parent(), config.parentNode.Get());
    EXPECT_FALSE(out[0]->ActiveSelf());
    EXPECT_EQ(pool.GetFreeObject(spark), out[0]) << "oldest first";
}

TEST_F(ObjectPoolTest, AnObjectMadeAfterAnInstanceWasDestroyedIsAStrangerToThePool) {
    ObjectPool& pool = Pool({Config(spark, 0, true, 1)});
    SceneObject& kept = *pool.GetFreeObject(spark);
    SceneObject& surplus = *pool.GetFreeObject(spark);
    pool.SetFreeObject(kept);
    pool.SetFreeObject(surplus);  // the pool is full: destroyed
    runtime.RunFrame(kFrame);
    // Made where the destroyed one was, as the allocator likes to.
    SceneObject& stranger = runtime.CreateObject("Stranger");
    pool.SetFreeObject(stranger);
    EXPECT_TRUE(stranger.IsMarkedForDestruction());
    EXPECT_EQ(pool.FindPool(spark)->FreeCount(), 1u);
}

TEST_F(ObjectPoolTest, AnInstanceHandedBackTwiceIsQueuedOnce) {
    ObjectPool& pool = Pool({Config(spark, 1)});
    SceneObject& instance = *pool.GetFreeObject(spark);
    pool.SetFreeObject(instance);
    pool.SetFreeObject(instance);
    EXPECT_EQ(pool.FindPool(spark)->FreeCount(), 1u);
    EXPECT_EQ(pool.GetFreeObject(spark), &instance);
    EXPECT_NE(pool.GetFreeObject(spark), &instance);
}

TEST_F(ObjectPoolTest, APoolThatMayNotGrowAnswersNothingWhenEmpty) {
    ObjectPool& pool = Pool({Config(spark, 1, false)});
    SceneObject* only = pool.GetFreeObject(spark);
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(pool.GetFreeObject(spark), nullptr);
    pool.SetFreeObject(*only);
    EXPECT_EQ(pool.GetFreeObject(spark), only);
}

TEST_F(ObjectPoolTest, AnObjectFromElsewhereIsDestroyedUnlessItsComponentsAreRecyclable) {
    std::vector<std::string> journal;
    objectpooltest::Recycled::journal = &journal;
    ObjectPool& pool = Pool();
    SceneObject& stranger = runtime.CreateObject("Stranger");
    pool.SetFreeObject(stranger);
    EXPECT_TRUE(stranger.IsMarkedForDestruction());

    SceneObject& effect = runtime.CreateObject("Effect");
    effect.Attach<objectpooltest::Recycled>();
    SceneObject& trail = effect.CreateChild("Trail");
    trail.Attach<objectpooltest::Recycled>();
    trail.SetActiveSelf(false);
    pool.SetFreeObject(effect);
    EXPECT_THAT(journal, testing::ElementsAre("Effect", "Trail")) << "inactive ones too, in tree order";
    EXPECT_FALSE(effect.IsMarkedForDestruction());
    EXPECT_TRUE(effect.ActiveSelf());
    EXPECT_EQ(effect.Parent(), nullptr);
    objectpooltest::Recycled::journal = nullptr;
}

TEST_F(ObjectPoolTest, AReleasedPoolDestroysItsFreeInstancesOneAFrame) {
    ObjectPool& pool = Pool({Config(spark, 5)});
    runtime.RunFrame(kFrame);
    SceneObject& node = *pool.FindPool(spark)->parentNode;
    std::vector<uint64_t> free;
    for (size_t i = 0; i < node.ChildCount(); ++i) free.push_back(node.ChildAt(i).InstanceId());
    pool.ReleaseInstance(spark);
    EXPECT_FALSE(pool.CheckTemplateInPool(spark));
    for (size_t frame = 1; frame <= 5; ++frame) {
        runtime.RunFrame(kFrame);
        EXPECT_EQ(node.ChildCount(), 5 - frame) << "frame " << frame;
    }
    for (const uint64_t instance : free) EXPECT_FALSE(pool.KnowsInstance(instance));
    EXPECT_EQ(pool.ReleaseQueueCount(), 0u);

    SceneObject* again = pool.GetFreeObject(spark);
    ASSERT_NE(again, nullptr);
    SceneObject& second = *pool.FindPool(spark)->parentNode;
    EXPECT_NE(&second, &node) << "a fresh pool, under a second node of the same name";
    EXPECT_EQ(second.Name(), "Spark");
    EXPECT_EQ(freeNode.ChildCount(), 2u);
}

TEST_F(ObjectPoolTest, AnInstanceDestroyedByOthersIsPassedOver) {
    ObjectPool& pool = Pool({Config(spark, 2)});
    TemplateConfig& config = *pool.FindPool(spark);
    SceneObject& doomed = config.parentNode->ChildAt(0);
    SceneObject& survivor = config.parentNode->ChildAt(1);
    doomed.DestroyAtFrameEnd();
    EXPECT_EQ(pool.GetFreeObject(spark), &survivor);
    runtime.RunFrame(kFrame);
    SceneObject* grown = pool.GetFreeObject(spark);
    ASSERT_NE(grown, nullptr);
    EXPECT_NE(grown, &survivor);
}

TEST_F(ObjectPoolTest, ATemplateRegisteredTwiceKeepsItsFirstPool) {
    SceneObject& smoke = Template("Smoke");
    ObjectPool& pool = Pool({Config(spark, 2), Config(spark, 4), Config(smoke, 1)});
    EXPECT_EQ(log.Count("Template Spark is in a pool already"), 1u);
    EXPECT_EQ(pool.FindPool(spark)->FreeCount(), 2u);
    EXPECT_TRUE(pool.CheckTemplateInPool(smoke)) << "the list goes on after the repeat";
    pool.RegisterTemplate(smoke, 3, true, 0);
    EXPECT_EQ(log.Count("Template Smoke is in a pool already"), 1u);
    EXPECT_EQ(pool.FindPool(smoke)->FreeCount(), 1u);
    EXPECT_EQ(freeNode.ChildCount(), 2u);
}

TEST_F(ObjectPoolTest, ASceneSetsThePoolsByTheirFields) {
    const engine::SceneFile file = engine::SceneFile::Parse(R"({"objects": [
        {"name": "Templates", "active": false, "children": [{"name": "Glow"}]},
        {"name": "Free"},
        {"name": "Effects", "components": [{"type": "ObjectPool", "fields": {
            "freeNode": "Free",
            "templateConfigList": [{"template": "Templates/Glow", "preloadNumber": 2, "willGrow": false,
                                    "poolCapacity": 2}]}}]}]})",
                                                            "Effects.json");
    engine::SceneBuilder builder(runtime, file);
    engine::Scene& scene = builder.Build("Effects");
    builder.Activate();
    SceneObject& glow = scene.RootAt(0).ChildAt(0);
    auto& pool = *scene.RootAt(2).Find<ObjectPool>();
    TemplateConfig& config = *pool.FindPool(glow);
    EXPECT_EQ(config.parentNode->Parent(), &scene.RootAt(1));
    EXPECT_EQ(config.FreeCount(), 2u);
    EXPECT_NE(pool.GetFreeObject(glow), nullptr);
    EXPECT_NE(pool.GetFreeObject(glow), nullptr);
    EXPECT_EQ(pool.GetFreeObject(glow), nullptr);
}

}  // namespace
