#pragma once
// UI3DModelItemBinder: tells the model display on its object (ModelDisplayHook) which model
// template to show and when to draw it again. Text takes the template name (a text, or null): a
// name other than the display's is set on it and marks it dirty, the same name again does nothing;
// a value of another kind is logged and ignored. Dirty sets the display's dirty flag as it is.
// Without a display it logs "Require Text Component" at set-up and binds nothing. Scene fields:
// dirtyPath, templateNamePath.

#include <string>

#include "engine/core/Value.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class UI3DModelItemBinder final : public Binder {
    ENGINE_OBJECT(UI3DModelItemBinder, Binder)
public:
    // The display's template name.
    engine::Value Text() const;
    void SetText(const engine::Value& value);
    bool Dirty() const;
    void SetDirty(bool dirty);

protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<UI3DModelItemBinder>& t);

    std::string dirtyPath_;
    std::string templateNamePath_;
    bool hasTarget_ = false;
};

}  // namespace Vantor
