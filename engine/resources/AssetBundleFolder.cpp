#include "engine/resources/AssetBundleFolder.h"

#include <algorithm>
#include <cctype>

#include "engine/log/Log.h"

namespace engine {
namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

// The entry of the folder named like the component: the exact name, else the first one that
// differs only in case.
std::optional<std::string> MatchEntry(IFileSystem& files, const std::filesystem::path& folder, std::string_view name) {
    if (files.IsFolder(folder / std::string(name))) return std::string(name);
    auto entries = files.ListFolder(folder);
    if (!entries) return std::nullopt;
    for (const std::string& entry : entries.Value()) {
        if (EqualIgnoringCase(entry, name) && files.IsFolder(folder / entry)) return entry;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> AssetBundleFolder::ResolveBundle(std::string_view bundle) const {
    if (!Resources::IsValidPath(bundle)) return std::nullopt;
    IFileSystem& files = resources_.Files();
    std::filesystem::path folder = resources_.Root();
    std::string resolved;
    size_t start = 0;
    while (start < bundle.size()) {
        size_t end = bundle.find('/', start);
        if (end == std::string_view::npos) end = bundle.size();
        const auto entry = MatchEntry(files, folder, bundle.substr(start, end - start));
        if (!entry) return std::nullopt;
        folder /= *entry;
        resolved += resolved.empty() ? *entry : "/" + *entry;
        start = end + 1;
    }
    return resolved;
}

std::shared_ptr<const Asset> AssetBundleFolder::Load(std::string_view bundle, std::string_view asset, AssetKind kind) {
    if (asset.find('/') != std::string_view::npos || !Resources::IsValidPath(asset)) {
        Log::Error("Asset name refused: \"" + std::string(asset) + "\" in bundle " + std::string(bundle));
        return nullptr;
    }
    const auto folder = ResolveBundle(bundle);
    if (!folder) {
        Log::Warning("Asset bundle not found: \"" + std::string(bundle) + "\" under " + resources_.Root().string());
        return nullptr;
    }
    return resources_.Load(*folder + "/" + std::string(asset), kind);
}

}  // namespace engine
