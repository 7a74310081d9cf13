#pragma once
// RectTransformBinder: places its own rectangle by source values: each path that is set binds one
// field of the WidgetRect on its object (offsetMinPath its lower offset, offsetMaxPath its upper
// offset, anchoredPositionPath its position, sizeDeltaPath its sizeAdjust).

#include <string>

#include "engine/widgets/WidgetRect.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class RectTransformBinder final : public Binder {
    ENGINE_OBJECT(RectTransformBinder, Binder)
protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<RectTransformBinder>& t);

    std::string offsetMinPath_;
    std::string offsetMaxPath_;
    std::string anchoredPositionPath_;
    std::string sizeDeltaPath_;
    engine::Ref<engine::WidgetRect> target_;
};

}  // namespace Vantor
