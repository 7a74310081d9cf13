#pragma once
// Resources by path, read from the assets root: "Dialogue/sectionList" is the file
// <root>/Dialogue/sectionList.json. A path names no extension; the kind asked for decides which
// extensions are tried (Extensions). Loaded assets are cached and shared until released.
//
// Paths are data, so a path that could leave the root (absolute, a ".." component, an empty
// component) is refused like a missing one. Either way the result is none and the path is logged
// once, not on every later attempt.

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/io/IFileSystem.h"
#include "engine/log/Log.h"
#include "engine/resources/Asset.h"

namespace engine {

class Resources {
public:
    Resources(IFileSystem& files, std::filesystem::path root);

    // The process-wide loader; its root is "assets" (from the working folder) until the
    // executable sets it.
    static Resources& Instance();
    static void Install(std::unique_ptr<Resources> resources);

    // Changing the root forgets the cache and the paths already reported.
    void SetRoot(std::filesystem::path root);
    std::filesystem::path Root() const;

    std::shared_ptr<const Asset> LoadText(std::string_view path) { return Load(path, AssetKind::Text); }
    std::shared_ptr<const Asset> LoadBinary(std::string_view path) { return Load(path, AssetKind::Binary); }
    std::shared_ptr<const Asset> Load(std::string_view path, AssetKind kind);

    // Forgets the cached asset of the path; holders keep their copy.
    void Release(std::string_view path);
    // Forgets every cached asset that nobody else holds; returns how many.
    size_t ReleaseUnused();

    // Relative, no empty, "." or ".." component, no backslash or NUL.
    static bool IsValidPath(std::string_view path);
    // In the order they are tried.
    static std::span<const char* const> Extensions(AssetKind kind);

    IFileSystem& Files() const { return files_; }

private:
    using Key = std::pair<AssetKind, std::string>;

    std::shared_ptr<const Asset> Read(const std::string& path, AssetKind kind);
    void ReportOnce(const Key& key, LogSeverity severity, std::string_view message);

    IFileSystem& files_;
    mutable std::mutex mutex_;
    std::filesystem::path root_;
    std::map<Key, std::shared_ptr<const Asset>> cache_;
    std::set<Key> reported_;
};

}  // namespace engine
