#pragma once
// ScrollRectBinder: binds a source vector to the normalised position of the ScrollView on its
// object. The player's scrolling writes the new position back; a source change moves the content
// without a write back. Scene field: path.

#include <string>

#include "engine/widgets/ScrollView.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class ScrollRectBinder final : public Binder {
    ENGINE_OBJECT(ScrollRectBinder, Binder)
protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<ScrollRectBinder>& t);

    std::string path_;
    engine::Ref<engine::ScrollView> target_;
};

}  // namespace Vantor
