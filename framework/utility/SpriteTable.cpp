#include "framework/utility/SpriteTable.h"

#include "framework/utility/EngineLogger.h"

namespace Vantor {

namespace {
constexpr EngineLogger logger{"Vantor.SpriteTable"};
}

ENGINE_REGISTER(SpriteTable)

void SpriteTable::OnEnable() { spriteDictionary_.Build(spriteList, logger); }

}  // namespace Vantor
