#pragma once
// IValueConverter: how a value crosses between the two sides of a Binding. Convert takes a source
// value to the target property's type, ConvertBack a target value to the source property's type.
// Converters are found by Name (ValueConverterProvider); a failed conversion is an
// engine::InvalidCastError, which the binding logs before it skips that write.

#include <string_view>

#include "engine/core/Value.h"

namespace Vantor {

class IValueConverter {
public:
    virtual std::string_view Name() const = 0;
    virtual engine::Value Convert(const engine::Value& value, const engine::ValueType& targetType) const = 0;
    virtual engine::Value ConvertBack(const engine::Value& value, const engine::ValueType& targetType) const = 0;

protected:
    ~IValueConverter() = default;
};

}  // namespace Vantor
