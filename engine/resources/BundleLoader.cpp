#include "engine/resources/BundleLoader.h"

#include <filesystem>
#include <mutex>
#include <string_view>
#include <utility>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

struct Installed {
    std::mutex mutex;
    std::shared_ptr<BundleLoader> loader;
};

Installed& Slot() {
    static Installed slot;
    return slot;
}

bool IsWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

std::filesystem::path FolderOf(std::string_view address) {
    constexpr std::string_view file = "file://";
    if (address.starts_with(file)) address.remove_prefix(file.size());
    return std::filesystem::path(address);
}

}  // namespace

BundleLoader& BundleLoader::Instance() {
    Installed& slot = Slot();
    const std::lock_guard lock(slot.mutex);
    if (!slot.loader) slot.loader = std::make_shared<BundleLoader>();
    return *slot.loader;
}

void BundleLoader::Install(std::shared_ptr<BundleLoader> loader) {
    Installed& slot = Slot();
    const std::lock_guard lock(slot.mutex);
    slot.loader = std::move(loader);
}

void BundleLoader::SetSource(std::string address) {
    Reset();
    source_ = std::move(address);
}

void BundleLoader::UseDevelopmentServer() {
    Reset();
    development_ = true;
}

std::shared_ptr<IAsyncOperation> BundleLoader::Initialize() {
    folderManifest_ = false;
    request_.reset();
    if (development_) {
        std::error_code error;
        folderManifest_ = std::filesystem::is_directory(Resources::Instance().Root(), error);
        return nullptr;
    }
    if (IsWebAddress(source_)) {
        request_ = WebRequestOperation::Start(WebRequest(source_ + ManifestName));
        return request_;
    }
    std::error_code error;
    folderManifest_ = !source_.empty() && std::filesystem::is_directory(FolderOf(source_), error);
    if (!folderManifest_) Log::Error("No asset bundles at " + source_);
    return nullptr;
}

bool BundleLoader::HasManifest() const {
    if (request_) {
        return request_->IsDone() && request_->Response().Succeeded() && !request_->Response().body.empty();
    }
    return folderManifest_;
}

void BundleLoader::Reset() {
    source_.clear();
    development_ = false;
    folderManifest_ = false;
    request_.reset();
}

}  // namespace engine
