#include "engine/resources/Resources.h"

#include "engine/io/PosixFileSystem.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr const char* kTextExtensions[] = {".json", ".txt", ".xml", ".csv"};
constexpr const char* kBinaryExtensions[] = {".bytes", ".png", ".jpg", ".jpeg", ".ogg", ".wav", ".mp3"};

const char* KindName(AssetKind kind) { return kind == AssetKind::Text ? "text" : "binary"; }

std::unique_ptr<Resources>& InstalledResources() {
    static std::unique_ptr<Resources> resources;
    return resources;
}

}  // namespace

Resources::Resources(IFileSystem& files, std::filesystem::path root) : files_(files), root_(std::move(root)) {}

Resources& Resources::Instance() {
    auto& resources = InstalledResources();
    if (!resources) resources = std::make_unique<Resources>(PosixFileSystem::Shared(), "assets");
    return *resources;
}

void Resources::Install(std::unique_ptr<Resources> resources) { InstalledResources() = std::move(resources); }

void Resources::SetRoot(std::filesystem::path root) {
    const std::lock_guard lock(mutex_);
    root_ = std::move(root);
    cache_.clear();
    reported_.clear();
}

std::filesystem::path Resources::Root() const {
    const std::lock_guard lock(mutex_);
    return root_;
}

std::span<const char* const> Resources::Extensions(AssetKind kind) {
    if (kind == AssetKind::Text) return kTextExtensions;
    return kBinaryExtensions;
}

bool Resources::IsValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view component = path.substr(start, end - start);
        if (component.empty() || component == "." || component == "..") return false;
        start = end + 1;
    }
    return true;
}

std::shared_ptr<const Asset> Resources::Load(std::string_view path, AssetKind kind) {
    const std::lock_guard lock(mutex_);
    Key key{kind, std::string(path)};
    if (const auto it = cache_.find(key); it != cache_.end()) return it->second;
    if (!IsValidPath(path)) {
        ReportOnce(key, LogSeverity::Error, "Resource path refused, it must stay inside the assets root: \"" + key.second + "\"");
        return nullptr;
    }
    auto asset = Read(key.second, kind);
    if (asset) cache_.emplace(std::move(key), asset);
    return asset;
}

std::shared_ptr<const Asset> Resources::Read(const std::string& path, AssetKind kind) {
    for (const char* extension : Extensions(kind)) {
        const std::filesystem::path file = root_ / (path + extension);
        if (!files_.Exists(file)) continue;
        auto content = files_.ReadFile(file);
        if (!content) {
            ReportOnce({kind, path}, LogSeverity::Error, "Resource " + path + " could not be read: " + content.Message());
            return nullptr;
        }
        return std::make_shared<const Asset>(path, file, kind, std::move(content).Value());
    }
    ReportOnce({kind, path}, LogSeverity::Warning,
               std::string("Resource not found: ") + path + " (" + KindName(kind) + " asset under " + root_.string() + ")");
    return nullptr;
}

void Resources::ReportOnce(const Key& key, LogSeverity severity, std::string_view message) {
    if (reported_.insert(key).second) Log::Write(severity, message);
}

void Resources::Release(std::string_view path) {
    const std::lock_guard lock(mutex_);
    for (AssetKind kind : {AssetKind::Text, AssetKind::Binary}) cache_.erase(Key{kind, std::string(path)});
}

size_t Resources::ReleaseUnused() {
    const std::lock_guard lock(mutex_);
    return std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
