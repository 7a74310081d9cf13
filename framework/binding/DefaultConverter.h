#pragma once
// DefaultConverter: the converter every binding uses unless it names another. Both directions
// work alike: null stays null; a value already of the wanted type (or of a class derived from
// it, or any value for a property that takes any) passes unchanged; otherwise numbers, true and
// false, text, enumerations and the value types that read their text (DateTime, TimeSpan) convert
// into each other. Numbers meet text in the device's culture (SystemLocale); a floating-point
// number becomes an integer rounded half to even. Anything else, text that is no number, or a
// number out of the wanted type's range, is an engine::InvalidCastError.

#include <string_view>

#include "engine/text/Culture.h"
#include "framework/binding/IValueConverter.h"

namespace Vantor {

class DefaultConverter final : public IValueConverter {
public:
    std::string_view Name() const override { return "DefaultConverter"; }
    engine::Value Convert(const engine::Value& value, const engine::ValueType& targetType) const override;
    engine::Value ConvertBack(const engine::Value& value, const engine::ValueType& targetType) const override {
        return Convert(value, targetType);
    }

    // Convert in a given culture, for callers that name one.
    static engine::Value ConvertIn(const engine::Value& value, const engine::ValueType& targetType,
                                   const engine::Culture& culture);
};

}  // namespace Vantor
