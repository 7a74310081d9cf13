#pragma once
// BoolSelector: shows targets when the bound flag (inverted with inverse) is true and
// inverseTargets when it is false, hiding the other list; an object in both lists is shown either
// way. Scene fields: path, inverse, targets, inverseTargets.

#include <vector>

#include "framework/binding/binders/Selector.h"

namespace Vantor {

class BoolSelector final : public Selector {
    ENGINE_OBJECT(BoolSelector, Selector)
public:
    bool inverse = false;
    Targets targets;
    Targets inverseTargets;

    bool IsEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool value);

protected:
    std::vector<const Targets*> Groups() const override { return {&targets, &inverseTargets}; }
    std::string_view ValueProperty() const override { return "IsEnabled"; }

private:
    static void Describe(engine::TypeBuilder<BoolSelector>& t);

    bool isEnabled_ = false;
};

}  // namespace Vantor
