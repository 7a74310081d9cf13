/*
 * Gives the table items their names; both functions dereference the item unchecked, so
 * AssetTable::Build skips empty ones first.
 */
#include "framework/assets/AssetTable.h"

namespace Vantor {

std::string AssetName(const std::shared_ptr<const engine::Asset>& asset) { return std::string(asset->OwnName()); }

std::string AssetName(const engine::Ref<engine::SceneObject>& object) { return object->Name(); }

}  // namespace Vantor
