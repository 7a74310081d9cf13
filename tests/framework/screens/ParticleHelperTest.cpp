// Starting and stopping particle effects in their fixed order.

#include <gtest/gtest.h>

#include "engine/loop/Runtime.h"
#include "engine/widgets/ParticleEmitter.h"
#include "framework/screens/ParticleHelper.h"

namespace {

using engine::ParticleEmitter;
using engine::SceneObject;
using Vantor::ParticleHelper;

// Drives the particle helper with real emitters in a one-off runtime, through both the emitter and
// the object form of play and stop. Each case begins in the opposite of the state it must end in,
// hidden and not playing before a play, shown and playing before a stop, so a call that did
// nothing would fail.
TEST(ParticleHelperTest, PlayingShowsAFreshEffectAndStoppingHidesAnEmptyOne) {
    enum class Call { PlayEmitter, PlayObject, StopEmitter, StopObject };
    for (const Call call : {Call::PlayEmitter, Call::PlayObject, Call::StopEmitter, Call::StopObject}) {
        engine::Runtime runtime(1);
        SceneObject& object = runtime.CreateObject("Burst");
        auto& emitter = object.Attach<ParticleEmitter>();
        const bool play = call == Call::PlayEmitter || call == Call::PlayObject;
        object.SetActiveSelf(!play);
        if (!play) emitter.Play();
        // Puts particles in the emitter before the call, so the count of zero below has something
        // to clear.
        emitter.Emit(5);
        switch (call) {
            case Call::PlayEmitter: ParticleHelper::PlayFx(&emitter); break;
            case Call::PlayObject: ParticleHelper::PlayFx(&object); break;
            case Call::StopEmitter: ParticleHelper::StopFx(&emitter); break;
            case Call::StopObject: ParticleHelper::StopFx(&object); break;
        }
        const int index = static_cast<int>(call);
        EXPECT_EQ(object.ActiveSelf(), play) << index;
        EXPECT_EQ(emitter.IsPlaying(), play) << index;
        EXPECT_EQ(emitter.ParticleCount(), 0) << "the last run's particles are gone: " << index;
    }
}

// An object without an emitter keeps its active flag in both directions: a stop does not hide it
// and a play does not show it.
TEST(ParticleHelperTest, NothingOrAnObjectWithoutAnEmitterIsLeftAlone) {
    engine::Runtime runtime(1);
    SceneObject& plain = runtime.CreateObject("Plain");
    ParticleHelper::StopFx(&plain);
    EXPECT_TRUE(plain.ActiveSelf());
    plain.SetActiveSelf(false);
    ParticleHelper::PlayFx(&plain);
    EXPECT_FALSE(plain.ActiveSelf());
    // The casts pick the overload, since a bare nullptr names neither pointer type. No expectation
    // follows: returning normally is the check.
    ParticleHelper::PlayFx(static_cast<ParticleEmitter*>(nullptr));
    ParticleHelper::StopFx(static_cast<SceneObject*>(nullptr));
}

}  // namespace
