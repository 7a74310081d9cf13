#include "framework/assets/SpriteTable.h"

#include "framework/log/EngineLogger.h"

namespace Vantor {

namespace {
constexpr EngineLogger logger{"Vantor.SpriteTable"};
}

ENGINE_REGISTER(SpriteTable)

void SpriteTable::OnEnable() { spriteDictionary_.Build(spriteList, logger); }

}  // namespace Vantor
