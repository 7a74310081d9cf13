#pragma once
// MenuPanelItem: how a panel of the screen manager takes the back key. With supportPhysicExit
// set, the manager hands it the key (OnPhysicExit), which runs the view model's command at
// exitCommandPath when it can execute. The command is bound from the nearest data context of
// contextPoint (of its own object when unset) on the first frame, and let go when the view model
// goes. Scene fields: supportPhysicExit, contextPoint, exitCommandPath.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/binding/Binding.h"
#include "framework/binding/ICommand.h"
#include "framework/binding/IDataContext.h"

namespace Vantor {

class MenuPanelItem : public engine::Component {
    ENGINE_OBJECT(MenuPanelItem, engine::Component)
public:
    bool supportPhysicExit = false;
    engine::Ref<engine::SceneObject> contextPoint;
    std::string exitCommandPath;

    ICommand* Command() const { return command_.Get(); }
    void SetCommand(ICommand* command) { command_ = command; }

    void OnPhysicExit();

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static void Describe(engine::TypeBuilder<MenuPanelItem>& t);

    std::unique_ptr<Binding> binding_;
    IDataContext* dataContext_ = nullptr;
    engine::Ref<ICommand> command_;
};

}  // namespace Vantor
