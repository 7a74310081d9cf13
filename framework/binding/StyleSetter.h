#pragma once
// StyleSetter: one line of a style (CustomizedSetter): the property of the styled object to set,
// by its name in the object's property table, and the value to give it.
//
//   {"targetPath": "colour", "value": {"valueType": "Color", "colorValue": "#FF8000"}}

#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "framework/binding/UnionObject.h"

namespace Vantor {

class StyleSetter final : public engine::Object {
    ENGINE_OBJECT(StyleSetter, engine::Object)
public:
    std::string targetPath;
    UnionObject value;

private:
    static void Describe(engine::TypeBuilder<StyleSetter>& t);
};

}  // namespace Vantor
