#pragma once
// ColorBinder: shows a source colour as the colour of the Visual (label, picture) on its object.
// Scene field: path.

#include <string>

#include "engine/widgets/Visual.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class ColorBinder final : public Binder {
    ENGINE_OBJECT(ColorBinder, Binder)
protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<ColorBinder>& t);

    std::string path_;
    engine::Ref<engine::Visual> target_;
};

}  // namespace Vantor
