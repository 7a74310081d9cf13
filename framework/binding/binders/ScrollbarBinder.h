#pragma once
// ScrollbarBinder: binds a source number to the value of the ScrollBar on its object. The player's
// drag writes the new value back at once; a source change moves the bar without a write back.
// Scene field: path.

#include <string>

#include "engine/widgets/ScrollBar.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class ScrollbarBinder final : public Binder {
    ENGINE_OBJECT(ScrollbarBinder, Binder)
protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<ScrollbarBinder>& t);

    std::string path_;
    engine::Ref<engine::ScrollBar> target_;
};

}  // namespace Vantor
