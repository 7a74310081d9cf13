#pragma once
// BooleanEvent: an event with one bool argument that a view model holds in a bindable property,
// for a binder (UIFlyItemBinder) or a designer's receiver to hear. Its event is "Invoked" in the
// type table.
//
//     std::unique_ptr<BooleanEvent> flyEvent = std::make_unique<BooleanEvent>();   // the view model's
//     flyEvent->Invoke(true);                                                       // every listener hears true

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Vantor {

class BooleanEvent final : public engine::Object {
    ENGINE_OBJECT(BooleanEvent, engine::Object)
public:
    engine::Event<bool> Invoked;

    void Invoke(bool value) { Invoked.Raise(value); }

private:
    static void Describe(engine::TypeBuilder<BooleanEvent>& t);
};

}  // namespace Vantor
