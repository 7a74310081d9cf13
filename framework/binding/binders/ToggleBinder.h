#pragma once
// ToggleBinder: binds a source flag to the on state of the Switch on its object. The player's flip
// writes the new state back at once; a source change turns the switch without a write back.
// Scene field: path.

#include <string>

#include "engine/widgets/Switch.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class ToggleBinder final : public Binder {
    ENGINE_OBJECT(ToggleBinder, Binder)
protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<ToggleBinder>& t);

    std::string path_;
    engine::Ref<engine::Switch> target_;
};

}  // namespace Vantor
