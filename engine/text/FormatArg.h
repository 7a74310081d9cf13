#pragma once
// One argument of a composite format (Format.h) as a small view: it copies no text and allocates
// nothing, so it must not outlive what it was made from (a call's arguments always outlive it).
//
// Made implicitly from integers, float, double, bool, char, text (std::string, string_view,
// const char*; a null const char* is null), nullptr (null: written as nothing), DateTime, TimeSpan
// and any IFormattable. Another type takes part by declaring, in its namespace, a function found
// by argument-dependent lookup:
//
//     engine::FormatArg ToFormatArg(const Value& value);   // picks the matching constructor
//
// ValueFormat.h declares that one for the engine's Value. Pointers and enumerations are refused at
// compile time: a pointer would print as a bool, an enumeration must print its member name.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {

struct Culture;

// A type that writes its own text form. spec is the part after ':' in the placeholder ("" when
// none). FormatTo must not throw; it should return false (after writing its default form) for a
// spec it does not understand, which the formatter logs.
class IFormattable {
public:
    virtual bool FormatTo(std::string& out, std::string_view spec, const Culture& culture) const = 0;

protected:
    ~IFormattable() = default;
};

class FormatArg {
public:
    enum class Type : uint8_t { Null, Bool, Char, Signed, Unsigned, Float, Double, Text, DateTime, TimeSpan, Object, Custom };

    // The text of an object that is not IFormattable, written by a function of the caller's
    // choosing (ToFormatArg of the engine's Value uses it for the kinds without a form above).
    // Same contract as IFormattable::FormatTo.
    using AppendFunction = bool (*)(const void* object, std::string& out, std::string_view spec, const Culture& culture);

    constexpr FormatArg() = default;
    constexpr FormatArg(std::nullptr_t) {}
    constexpr FormatArg(bool value) : type_(Type::Bool) { signed_ = value; }
    constexpr FormatArg(char value) : type_(Type::Char) { signed_ = value; }
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    constexpr FormatArg(T value) : type_(std::is_signed_v<T> ? Type::Signed : Type::Unsigned), bits_(sizeof(T) * 8) {
        if constexpr (std::is_signed_v<T>)
            signed_ = value;
        else
            unsigned_ = value;
    }
    constexpr FormatArg(float value) : type_(Type::Float) { double_ = value; }
    constexpr FormatArg(double value) : type_(Type::Double) { double_ = value; }
    constexpr FormatArg(std::string_view value) : type_(Type::Text) { text_ = {value.data(), value.size()}; }
    FormatArg(const std::string& value) : FormatArg(std::string_view(value)) {}
    constexpr FormatArg(const char* value) {
        if (value) *this = FormatArg(std::string_view(value));
    }
    FormatArg(DateTime value) : type_(Type::DateTime), kind_(value.Kind()) { signed_ = value.Ticks(); }
    constexpr FormatArg(TimeSpan value) : type_(Type::TimeSpan) { signed_ = value.Ticks(); }
    constexpr FormatArg(const IFormattable& value) : type_(Type::Object) { object_ = &value; }
    constexpr FormatArg(const void* object, AppendFunction append) : type_(Type::Custom) { custom_ = {object, append}; }

    template <class T>
        requires(!std::same_as<std::remove_cv_t<T>, char>)
    FormatArg(T*) = delete;
    template <class T>
        requires std::is_enum_v<T>
    FormatArg(T) = delete;

    constexpr Type GetType() const { return type_; }

    // Appends the argument's text for spec ("" for its default form). Returns false, after writing
    // the default form, when spec does not apply to the type. Never throws.
    bool AppendTo(std::string& out, std::string_view spec, const Culture& culture) const;

private:
    struct TextView {
        const char* data;
        size_t size;
    };
    struct CustomView {
        const void* object;
        AppendFunction append;
    };
    union {
        int64_t signed_ = 0;  // Bool, Char, Signed, DateTime ticks, TimeSpan ticks
        uint64_t unsigned_;
        double double_;  // Float holds its value widened
        TextView text_;
        const IFormattable* object_;
        CustomView custom_;
    };
    Type type_ = Type::Null;
    uint8_t bits_ = 0;  // width of an integer, for "X" of negative numbers
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// True for every type the formatter takes: the built-in ones above and those with ToFormatArg.
template <class T>
concept FormatArgument =
    std::is_constructible_v<FormatArg, const T&> || requires(const T& value) {
        { ToFormatArg(value) } -> std::convertible_to<FormatArg>;
    };

template <FormatArgument T>
FormatArg MakeFormatArg(const T& value) {
    if constexpr (std::is_constructible_v<FormatArg, const T&>)
        return FormatArg(value);
    else
        return ToFormatArg(value);
}

}  // namespace engine
