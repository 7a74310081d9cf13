#pragma once
// ChildLayout: the base of the layouts that place the children of their object in its rectangle
// (StackLayout, GridLayout): the padding kept free inside each edge and where the children sit
// when they do not fill the rectangle. engine/ui/Layout places them.

#include "engine/scene/Component.h"
#include "engine/widgets/Alignment.h"
#include "engine/widgets/WidgetRect.h"

namespace engine {

class ChildLayout : public Component {
    ENGINE_OBJECT(ChildLayout, Component)
public:
    float PaddingLeft() const { return paddingLeft_; }
    void SetPaddingLeft(float padding) { ChangeLayoutField(*this, paddingLeft_, padding); }
    float PaddingRight() const { return paddingRight_; }
    void SetPaddingRight(float padding) { ChangeLayoutField(*this, paddingRight_, padding); }
    float PaddingTop() const { return paddingTop_; }
    void SetPaddingTop(float padding) { ChangeLayoutField(*this, paddingTop_, padding); }
    float PaddingBottom() const { return paddingBottom_; }
    void SetPaddingBottom(float padding) { ChangeLayoutField(*this, paddingBottom_, padding); }
    engine::Alignment ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(engine::Alignment alignment) { ChangeLayoutField(*this, childAlignment_, alignment); }

    // The rebuild mark: lays the children out again at the next layout stage (after they were
    // reordered, say, which no setting sees).
    void MarkForRebuild() { WidgetRect::MarkLayoutDirty(*this); }

protected:
    ChildLayout() = default;
    // What it asks of the layout comes and goes with it.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static void Describe(TypeBuilder<ChildLayout>& t);

    float paddingLeft_ = 0;
    float paddingRight_ = 0;
    float paddingTop_ = 0;
    float paddingBottom_ = 0;
    engine::Alignment childAlignment_ = engine::Alignment::UpperLeft;
};

}  // namespace engine
