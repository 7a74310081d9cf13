#pragma once
// ScreenState: one named screen of a ScreenManagerEx, the panels shown together in it, back to
// front (the last is frontmost), and the callbacks of its entry, exit and memento restore. Scene
// fields (an entry of the manager's screenStates): name, tag, panels.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneObject.h"
#include "framework/screens/ScreenStateTag.h"

namespace Vantor {

class ScreenState final : public engine::Object {
    ENGINE_OBJECT(ScreenState, engine::Object)
public:
    std::string name;
    ScreenStateTag tag = ScreenStateTag::Storable;
    engine::List<engine::Ref<engine::SceneObject>> panels;

    engine::Event<> EnterState;
    engine::Event<> ExitState;
    engine::Event<> MementoState;

    void OnEnterState() { EnterState.Raise(); }
    void OnExitState() { ExitState.Raise(); }
    void OnMementoState() { MementoState.Raise(); }

    bool HasPanel(const engine::SceneObject& panel) const;

private:
    static void Describe(engine::TypeBuilder<ScreenState>& t);
};

}  // namespace Vantor
