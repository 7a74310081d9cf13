#pragma once
// LayoutHints: what a widget asks of the layout that places it: its minimum and preferred sizes
// and how much of the room left over it takes (flexible, a share against its siblings'); a
// negative value leaves that one to the widget's own content. With ignoreLayout set the layout
// leaves the widget where it is and does not count it.

#include "engine/scene/Component.h"
#include "engine/widgets/WidgetRect.h"

namespace engine {

class LayoutHints : public Component {
    ENGINE_OBJECT(LayoutHints, Component)
public:
    float MinWidth() const { return minWidth_; }
    void SetMinWidth(float width) { ChangeLayoutField(*this, minWidth_, width); }
    float MinHeight() const { return minHeight_; }
    void SetMinHeight(float height) { ChangeLayoutField(*this, minHeight_, height); }
    float PreferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float width) { ChangeLayoutField(*this, preferredWidth_, width); }
    float PreferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float height) { ChangeLayoutField(*this, preferredHeight_, height); }
    float FlexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float width) { ChangeLayoutField(*this, flexibleWidth_, width); }
    float FlexibleHeight() const { return flexibleHeight_; }
    void SetFlexibleHeight(float height) { ChangeLayoutField(*this, flexibleHeight_, height); }
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { ChangeLayoutField(*this, ignoreLayout_, ignore); }

protected:
    // What it asks of the layout comes and goes with it.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static void Describe(TypeBuilder<LayoutHints>& t);

    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
    bool ignoreLayout_ = false;
};

}  // namespace engine
