/*
 * Drives up to four layout fields of a rectangle from source values. The bindings target the
 * WidgetRect itself, so this binder needs no properties or setters of its own.
 */
#include "framework/binding/binders/RectTransformBinder.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(RectTransformBinder)

void RectTransformBinder::Describe(engine::TypeBuilder<RectTransformBinder>& t) {
    t.Field("offsetMinPath", &RectTransformBinder::offsetMinPath_);
    t.Field("offsetMaxPath", &RectTransformBinder::offsetMaxPath_);
    t.Field("anchoredPositionPath", &RectTransformBinder::anchoredPositionPath_);
    t.Field("sizeDeltaPath", &RectTransformBinder::sizeDeltaPath_);
}

void RectTransformBinder::OnStarted() {
    target_ = RequireWidget<engine::WidgetRect>("Require WidgetRect Component");
    if (!target_) return;
    const std::pair<const std::string*, const char*> fields[] = {
        {&offsetMinPath_, "lowerOffset"},
        {&offsetMaxPath_, "upperOffset"},
        {&anchoredPositionPath_, "position"},
        {&sizeDeltaPath_, "sizeAdjust"},
    };
    // A field with an empty path gets no binding, so this binder leaves it alone. The property
    // names are plain text and must match those of WidgetRect; the compiler does not check them.
    for (const auto& [path, property] : fields) {
        if (!path->empty()) MakeBinding(*path, target_.Get(), property);
    }
    AddBindings();
}

}  // namespace Vantor
