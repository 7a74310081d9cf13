/*
 * Exposes the state's fields and its three events to the type system by name, and answers whether
 * a scene object is one of its panels.
 */
#include "framework/screens/ScreenState.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(ScreenState)

void ScreenState::Describe(engine::TypeBuilder<ScreenState>& t) {
    t.Field("name", &ScreenState::name);
    t.Field("tag", &ScreenState::tag);
    t.Field("panels", &ScreenState::panels);
    t.Event("EnterState", &ScreenState::EnterState);
    t.Event("ExitState", &ScreenState::ExitState);
    t.Event("MementoState", &ScreenState::MementoState);
}

// Compares addresses, so only the listed object itself matches, not a child of it or a copy.
bool ScreenState::HasPanel(const engine::SceneObject& panel) const {
    const auto& list = panels.Items();
    return std::any_of(list.begin(), list.end(),
                       [&panel](const engine::Ref<engine::SceneObject>& own) { return own.Get() == &panel; });
}

}  // namespace Vantor
