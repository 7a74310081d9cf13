#pragma once
// TranslationKey: one row of the key table "Client/Languages_Key": a text key and its numeric id.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor {

class TranslationKey final : public engine::Object {
    ENGINE_OBJECT(TranslationKey, engine::Object)
public:
    int32_t id = 0;
    std::optional<std::string> key;

private:
    static void Describe(engine::TypeBuilder<TranslationKey>& t);
};

}  // namespace Vantor
