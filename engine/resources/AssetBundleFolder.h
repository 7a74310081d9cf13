#pragma once
// A stand-in for asset bundles: a bundle is a folder under the assets root, and its assets are
// the files in it, loaded by name without extension. Bundle names are lower-case by convention
// ("data/common" for the folder Data/Common), so each component of a bundle name matches a
// folder ignoring case; an exact match wins. Loads go through Resources and share its cache.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/Resources.h"

namespace engine {

class AssetBundleFolder {
public:
    explicit AssetBundleFolder(Resources& resources) : resources_(resources) {}

    std::shared_ptr<const Asset> LoadText(std::string_view bundle, std::string_view asset) {
        return Load(bundle, asset, AssetKind::Text);
    }
    std::shared_ptr<const Asset> LoadBinary(std::string_view bundle, std::string_view asset) {
        return Load(bundle, asset, AssetKind::Binary);
    }
    std::shared_ptr<const Asset> Load(std::string_view bundle, std::string_view asset, AssetKind kind);

    // The bundle's folder as a resource path ("Data/Common"), or none.
    std::optional<std::string> ResolveBundle(std::string_view bundle) const;

private:
    Resources& resources_;
};

}  // namespace engine
