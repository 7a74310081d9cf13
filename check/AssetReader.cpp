/*
 * Loads an asset's text and decodes it by its type info, turning both a missing file and a
 * decoding error into a report entry and a null result.
 */
#include "check/AssetReader.h"

#include "engine/core/Error.h"
#include "framework/json/JsonExtension.h"

namespace Vantor::Quillan {

std::unique_ptr<engine::Object> AssetReader::Read(const std::string& path, const engine::TypeInfo& type) const {
    const std::shared_ptr<const engine::Asset> asset = resources_.LoadText(path);
    if (!asset) {
        report_.Add(path + ".json", "-", "the asset is missing");
        return nullptr;
    }
    try {
        return JsonExtension::FromJson(asset->Text(), type);
    } catch (const engine::Error& error) {
        // Once loaded, the asset knows its file, so that is named, relative to the assets root.
        report_.Add(asset->File().lexically_relative(resources_.Root()).generic_string(), "-",
                    std::string("the asset does not read: ") + error.what());
        return nullptr;
    }
}

}  // namespace Vantor::Quillan
