#pragma once
// Translation: one text key with its text in every language, the row the table tools work with.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "framework/localization/Language.h"

namespace Vantor {

class Translation final : public engine::Object {
    ENGINE_OBJECT(Translation, engine::Object)
public:
    int32_t id = 0;
    std::optional<std::string> key;
    std::optional<std::string> chs;
    std::optional<std::string> enu;
    std::optional<std::string> cht;
    std::optional<std::string> jpn;
    std::optional<std::string> fra;
    std::optional<std::string> deu;
    std::optional<std::string> spa;
    std::optional<std::string> por;

    // The column of the language; none for a value outside the enumeration.
    std::optional<std::string> operator[](Language language) const;

private:
    static void Describe(engine::TypeBuilder<Translation>& t);
};

}  // namespace Vantor
