#pragma once
// LevelManager: the level kind and time reference of a level scene, scene settings that the level
// task view model reads. Instance is the one that registered when it was created; failing that,
// the scene is searched once until the next disable, so a scene without one is not searched at
// every call. Main thread only.

#include "data/common/LevelType.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Vantor::Quillan {

class LevelManager : public engine::Component {
    ENGINE_OBJECT(LevelManager, engine::Component)
public:
    LevelType levelType = LevelType::TaskLevel;
    float timeRef = 0;

    // Null when the search found none.
    static LevelManager* Instance();

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    static void Describe(engine::TypeBuilder<LevelManager>& t);

    static engine::Ref<LevelManager> instance_;
    static bool doOnce_;
};

}  // namespace Vantor::Quillan
