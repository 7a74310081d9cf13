#pragma once
// Reflection names of the data column templates. Each instantiation is a class of its own in the
// type registry ("ListDataColumn<Int64>"), so a column's item type needs a name here; the names are
// built at compile time, which keeps them usable while other classes register at start-up.
// VANTOR_DATA_COLUMN_OBJECT is ENGINE_OBJECT for these templates (T is the item type).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/TypeBuilder.h"

namespace Vantor {

template <class T>
struct DataColumnTypeName;
template <>
struct DataColumnTypeName<int32_t> {
    static constexpr char value[] = "Int32";
};
template <>
struct DataColumnTypeName<int64_t> {
    static constexpr char value[] = "Int64";
};
template <>
struct DataColumnTypeName<float> {
    static constexpr char value[] = "Single";
};
template <>
struct DataColumnTypeName<double> {
    static constexpr char value[] = "Double";
};
template <>
struct DataColumnTypeName<bool> {
    static constexpr char value[] = "Boolean";
};
// A text that may be absent: the item type of the object columns of texts.
template <>
struct DataColumnTypeName<std::optional<std::string>> {
    static constexpr char value[] = "String";
};

// "Kind<TypeName>", with its terminating zero.
template <class T, size_t A>
constexpr auto DataColumnClassName(const char (&kind)[A]) {
    constexpr size_t B = sizeof(DataColumnTypeName<T>::value);
    std::array<char, A + B> name{};
    size_t at = 0;
    for (size_t i = 0; i + 1 < A; ++i) name[at++] = kind[i];
    name[at++] = '<';
    for (size_t i = 0; i + 1 < B; ++i) name[at++] = DataColumnTypeName<T>::value[i];
    name[at++] = '>';
    return name;
}

}  // namespace Vantor

#define VANTOR_DATA_COLUMN_OBJECT(Class, Base, Kind)                                     \
public:                                                                                  \
    using ReflectedBase = Base;                                                          \
    static constexpr auto ReflectedNameText = ::Vantor::DataColumnClassName<T>(Kind);    \
    static constexpr const char* ReflectedName = ReflectedNameText.data();               \
    static const ::engine::TypeInfo& StaticType() {                                      \
        static const ::engine::TypeInfo& type = ::engine::detail::NewClassType<Class>(); \
        return type;                                                                     \
    }                                                                                    \
    const ::engine::TypeInfo& GetType() const override { return StaticType(); }          \
                                                                                         \
private:                                                                                 \
    friend struct ::engine::detail::ClassAccess;
