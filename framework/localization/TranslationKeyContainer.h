#pragma once
// TranslationKeyContainer: the root record of the key table "Client/Languages_Key".

#include <memory>

#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "framework/localization/TranslationKey.h"

namespace Vantor {

class TranslationKeyContainer final : public engine::Object {
    ENGINE_OBJECT(TranslationKeyContainer, engine::Object)
public:
    engine::List<std::shared_ptr<TranslationKey>> Keys;

private:
    static void Describe(engine::TypeBuilder<TranslationKeyContainer>& t);
};

}  // namespace Vantor
