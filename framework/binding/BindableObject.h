#pragma once
// BindableObject: the bindable base of plain objects (item models of list rows, the message-box
// model, the client copy of the player character). See BindableSource.h for the setters.

#include "engine/core/Object.h"
#include "framework/binding/BindableSource.h"

namespace Vantor {

class BindableObject : public BindableSource<engine::Object> {
    ENGINE_OBJECT(BindableObject, engine::Object)
protected:
    BindableObject() = default;

private:
    static void Describe(engine::TypeBuilder<BindableObject>& t);
};

}  // namespace Vantor
