#include "framework/utility/TextureTable.h"

#include "framework/utility/EngineLogger.h"

namespace Vantor {

namespace {
constexpr EngineLogger logger{"Vantor.TextureTable"};
}

ENGINE_REGISTER(TextureTable)

void TextureTable::OnEnable() { textureDictionary_.Build(textureList, logger); }

}  // namespace Vantor
