#include "framework/assets/TextureTable.h"

#include "framework/log/EngineLogger.h"

namespace Vantor {

namespace {
constexpr EngineLogger logger{"Vantor.TextureTable"};
}

ENGINE_REGISTER(TextureTable)

void TextureTable::OnEnable() { textureDictionary_.Build(textureList, logger); }

}  // namespace Vantor
