#include "framework/assets/AssetTable.h"

namespace Vantor {

std::string AssetName(const std::shared_ptr<const engine::Asset>& asset) {
    const std::string& path = asset->Name();
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string AssetName(const engine::Ref<engine::SceneObject>& object) { return object->Name(); }

}  // namespace Vantor
