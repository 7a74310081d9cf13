#pragma once
// ButtonBinder: runs a view model's ICommand (the property at path) when the Button on its object
// is clicked and the command can execute, and keeps the button interactable exactly while it can
// (checked once a frame; each change raises interactableEvent). Inert until bound and while the
// command is null; the command is let go when the view model goes. Scene field: path.

#include <string>

#include "engine/core/Event.h"
#include "engine/widgets/Button.h"
#include "framework/binding/ICommand.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class ButtonBinder : public Binder {
    ENGINE_OBJECT(ButtonBinder, Binder)
public:
    engine::Event<> interactableEvent;

    ICommand* Command() const { return command_.Get(); }
    void SetCommand(ICommand* command) { command_ = command; }

protected:
    void OnStarted() override;
    void OnFrame() override;
    // After the command ran.
    virtual void OnExecuted() {}

private:
    static void Describe(engine::TypeBuilder<ButtonBinder>& t);
    void OnButtonClick();
    // The command while the binding is bound, else nullptr.
    ICommand* BoundCommand() const;

    std::string path_;
    engine::Ref<engine::Button> button_;
    Binding* binding_ = nullptr;
    engine::Ref<ICommand> command_;
    engine::ScopedSubscription click_;
};

}  // namespace Vantor
