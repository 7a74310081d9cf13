/*
 * Describes the config and its nested Item as plain data: the members are bound directly, with no
 * setter of these classes to check or adjust a value.
 */
#include "framework/assets/SpriteTableConfig.h"

namespace Vantor {

ENGINE_REGISTER(SpriteTableConfig)
ENGINE_REGISTER(SpriteTableConfig::Item)

void SpriteTableConfig::Describe(engine::TypeBuilder<SpriteTableConfig>& t) {
    t.Field("itemList", &SpriteTableConfig::itemList);
}

void SpriteTableConfig::Item::Describe(engine::TypeBuilder<Item>& t) {
    t.Field("folderPath", &Item::folderPath);
    t.Field("recursive", &Item::recursive);
    t.Field("spritePathList", &Item::spritePathList);
}

}  // namespace Vantor
