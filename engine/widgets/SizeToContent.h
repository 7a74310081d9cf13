#pragma once
// SizeToContent: makes its widget as wide and as high as its content asks, per axis: not at all
// (None), its minimum size or its preferred size (from the widget's content and LayoutHints).

#include <cstdint>

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "engine/widgets/WidgetRect.h"

namespace engine {

enum class ContentFit : uint8_t { None, Minimum, Preferred };
ENGINE_ENUM(ContentFit, None, Minimum, Preferred)

class SizeToContent : public Component {
    ENGINE_OBJECT(SizeToContent, Component)
public:
    ContentFit WidthFit() const { return widthFit_; }
    void SetWidthFit(ContentFit fit) { ChangeLayoutField(*this, widthFit_, fit); }
    ContentFit HeightFit() const { return heightFit_; }
    void SetHeightFit(ContentFit fit) { ChangeLayoutField(*this, heightFit_, fit); }

protected:
    // What it asks of the layout comes and goes with it.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static void Describe(TypeBuilder<SizeToContent>& t);

    ContentFit widthFit_ = ContentFit::None;
    ContentFit heightFit_ = ContentFit::None;
};

}  // namespace engine
