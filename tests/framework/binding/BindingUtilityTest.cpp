#include "framework/binding/BindingUtility.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "framework/binding/DataContext.h"
#include "framework/screens/ParticleHook.h"

namespace {

using Vantor::BindingUtility;
using Vantor::DataContext;

// Stands in for the platform widgets, whose particle switch is on one object.
class FakeParticles : public Vantor::ParticleHook {
public:
    explicit FakeParticles(const engine::SceneObject& withSwitch) : withSwitch_(withSwitch) {}
    std::vector<bool> calls;
    void SetParticleActive(engine::SceneObject& object, bool active) override {
        if (&object == &withSwitch_) calls.push_back(active);
        else ParticleHook::SetParticleActive(object, active);
    }

private:
    const engine::SceneObject& withSwitch_;
};

TEST(BindingUtility, FindsTheNearestDataContextUpTheTree) {
    engine::Runtime runtime(1);
    engine::SceneObject& screen = runtime.CreateObject("Screen");
    DataContext& outer = screen.Attach<DataContext>();
    engine::SceneObject& row = screen.CreateChild("Row");
    engine::SceneObject& label = row.CreateChild("Label");
    EXPECT_EQ(BindingUtility::FindDataContext(label), &outer);
    EXPECT_EQ(BindingUtility::FindOwnDataContext(label), nullptr);

    DataContext& inner = row.Attach<DataContext>();
    EXPECT_EQ(BindingUtility::FindDataContext(label), &inner);
    EXPECT_EQ(BindingUtility::FindDataContext(screen), &outer);

    inner.DestroyAtFrameEnd();
    EXPECT_EQ(BindingUtility::FindDataContext(label), &outer) << "a context on its way out is not found";
    engine::SceneObject& loose = runtime.CreateObject("Loose");
    EXPECT_EQ(BindingUtility::FindDataContext(loose), nullptr);
    EXPECT_EQ(BindingUtility::AddBinding(static_cast<Vantor::IBinding*>(nullptr), loose), nullptr);
    BindingUtility::RemoveBinding(static_cast<Vantor::IBinding*>(nullptr), nullptr);
}

TEST(BindingUtility, SetObjectActiveGoesThroughTheParticleSwitchWhenThereIsOne) {
    engine::Runtime runtime(1);
    engine::SceneObject& plain = runtime.CreateObject("Plain");
    BindingUtility::SetObjectActive(plain, false);
    EXPECT_FALSE(plain.ActiveSelf());
    BindingUtility::SetObjectActive(plain, false);
    EXPECT_FALSE(plain.ActiveSelf());
    BindingUtility::SetObjectActive(plain, true);
    EXPECT_TRUE(plain.ActiveSelf());

    engine::SceneObject& sparkles = runtime.CreateObject("Sparkles");
    FakeParticles particles(sparkles);
    const Vantor::ParticleHook::Scoped installed(particles);
    BindingUtility::SetObjectActive(sparkles, false);
    BindingUtility::SetObjectActive(sparkles, true);
    EXPECT_EQ(particles.calls, (std::vector<bool>{false, true}));
    EXPECT_TRUE(sparkles.ActiveSelf()) << "the switch, not the utility, decides the flag";
    BindingUtility::SetObjectActive(plain, false);
    EXPECT_FALSE(plain.ActiveSelf()) << "an object without a switch is still only switched off";
}

}  // namespace
