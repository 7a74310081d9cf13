/*
 * Runs a queue of picture loads. OnLateFrame picks the front item and passes it to SetAsyncImage,
 * which tries LoadLocalImage and falls back to the DownloadImage routine; whichever completes the
 * load calls LoadImageFinish, which frees currentItem_ for the next frame. An item stays in
 * pendingItems_ while it loads and moves to finishItems_ at the end. currentItem_ is what keeps
 * loads to one at a time, so a path that ends a load must clear it or the queue stalls.
 */
#include "framework/images/LoadImageManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/TypeBuilder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/resources/Asset.h"
#include "engine/web/WebRequestOperation.h"
#include "framework/images/UrlHash.h"
#include "framework/log/EngineLogger.h"

namespace Vantor {

namespace {
constexpr EngineLogger logger{"Vantor.LoadImageManager"};
}

ENGINE_REGISTER(LoadImageManager)

SceneInstance<LoadImageManager> LoadImageManager::instance_{engine::LogSeverity::Message,
                                                            "Can not find LoadImageMamager instance"};

void LoadImageManager::Describe(engine::TypeBuilder<LoadImageManager>& t) {
    t.Field("enableDebug", &LoadImageManager::enableDebug);
    t.Field("holderSprite", &LoadImageManager::holderSprite);
}

LoadImageManager* LoadImageManager::Instance() { return instance_.Get(); }

std::filesystem::path LoadImageManager::ImageCachePath() { return engine::DataFolder::Path() / "ImageCache"; }

// For the address "abc" this is the file 1099313834 in ImageCachePath().
std::filesystem::path LoadImageManager::CacheFileOf(std::string_view url) { return ImageCachePath() / UrlHashName(url); }

engine::IWebClient& LoadImageManager::WebClient() const { return webClient_ ? *webClient_ : engine::IWebClient::Instance(); }

engine::IFileSystem& LoadImageManager::Files() const { return files_ ? *files_ : engine::PosixFileSystem::Shared(); }

void LoadImageManager::OnCreated() {
    pendingItems_.clear();
    finishItems_.clear();
    // A failure is logged and does not stop the manager: fetched pictures are shown even when they
    // cannot be written.
    if (const engine::FileStatus made = Files().MakeFolders(ImageCachePath()); !made) {
        logger.Error("Failed to make the image cache: {0}", made.Message());
    }
    instance_.Set(this);
}

void LoadImageManager::OnDestroyed() {
    holderSprite.reset();
    pendingItems_.clear();
    finishItems_.clear();
    currentItem_ = nullptr;
    instance_.Clear(this);
}

void LoadImageManager::Forget(std::vector<engine::Ref<LoadImageItem>>& list, const LoadImageItem* item) {
    std::erase_if(list, [item](const engine::Ref<LoadImageItem>& entry) { return entry.Get() == item; });
}

void LoadImageManager::RegisterItem(LoadImageItem* item) {
    // The item being loaded has a new address: the load of the old one would show the wrong
    // picture, so it starts again (the item keeps its place at the front).
    if (item && currentItem_.Get() == item) StopCurrentLoad();
    // An item whose load was just stopped is still listed, so the call returns here and
    // OnLateFrame picks the item up again with its new address.
    if (std::ranges::find(pendingItems_, engine::Ref<LoadImageItem>(item)) != pendingItems_.end()) return;
    Forget(finishItems_, item);
    pendingItems_.emplace_back(item);
}

void LoadImageManager::UnregisterItem(LoadImageItem* item) {
    if (!item) return;
    Forget(pendingItems_, item);
    Forget(finishItems_, item);
    if (currentItem_.Get() == item) StopCurrentLoad();
}

// The lists are left alone: RegisterItem relies on the item still waiting, and UnregisterItem has
// removed it already.
void LoadImageManager::StopCurrentLoad() {
    StopRoutine(currentLoad_);
    currentLoad_ = {};
    currentItem_ = nullptr;
}

void LoadImageManager::OnLateFrame() {
    // A destroyed item unregistered itself; one gone by other means is simply dropped.
    std::erase_if(pendingItems_, [](const engine::Ref<LoadImageItem>& entry) { return !entry; });
    if (pendingItems_.empty() || currentItem_) return;
    currentItem_ = pendingItems_.front();
    SetAsyncImage(currentItem_.Get());
}

void LoadImageManager::SetAsyncImage(LoadImageItem* item) {
    if (!item) return;
    const std::string& url = item->ImageUrl();
    if (enableDebug) logger.Info("SetAsyncImage Url: {0}", url);
    if (engine::Picture* icon = item->ImageIcon()) icon->SetSprite(holderSprite);
    if (url.empty()) {
        if (enableDebug) logger.Error("LoadImageItem imageUrl is empty.");
        // Out of the queue too, or the next frame would pick it again and again.
        Forget(pendingItems_, item);
        currentItem_ = nullptr;
        return;
    }
    // Must be set before LoadLocalImage, which finishes within the call: LoadImageFinish acts on
    // currentItem_ and would otherwise leave the item waiting.
    currentItem_ = item;
    if (Files().Exists(CacheFileOf(url)) && LoadLocalImage(*item)) return;
    // The routine gets its own copy of the address, since the reference here points into the item,
    // which may change or go during the wait.
    currentLoad_ = RunRoutine(DownloadImage(item, url));
}

bool LoadImageManager::LoadLocalImage(LoadImageItem& item) {
    const std::string& url = item.ImageUrl();
    if (enableDebug) logger.Info("LoadLocalImage Url: {0}", url);
    const std::filesystem::path file = CacheFileOf(url);
    engine::FileResult<std::string> bytes = Files().ReadFile(file);
    // Decoding serves as the check and gives the size; the encoded bytes themselves go to the
    // sprite.
    const std::optional<engine::DecodedImage> image =
        bytes ? engine::IImageDecoder::Default().Decode(bytes.Value()) : std::nullopt;
    if (!image) {
        logger.Warn("The cached picture of {0} cannot be read; it is fetched again", url);
        if (const engine::FileStatus removed = Files().Remove(file); !removed) logger.Error("{0}", removed.Message());
        return false;
    }
    Show(item, std::move(bytes).Value(), image->size, file);
    LoadImageFinish();
    if (enableDebug) logger.Info("LoadLocalImage Success, file name: {0}", file.filename().string());
    return true;
}

engine::Routine LoadImageManager::DownloadImage(engine::Ref<LoadImageItem> item, std::string url) {
    if (enableDebug) logger.Info("DownloadImage Url: {0}", url);
    const auto request = engine::WebRequestOperation::Start(engine::WebRequest(url), WebClient());
    co_await engine::Completion(request);
    // Refers into request, which the coroutine holds until it ends.
    const engine::WebResponse& response = request->Response();
    if (!response.Succeeded()) {
        logger.Warn("DownloadImage failed, url: {0}: {1}", url, response.error);
        LoadImageFinish();
        co_return;
    }
    const std::optional<engine::DecodedImage> image = engine::IImageDecoder::Default().Decode(response.body);
    if (!image) {
        logger.Warn("DownloadImage failed, url: {0}: the reply is no PNG picture", url);
        LoadImageFinish();
        co_return;
    }
    const std::filesystem::path file = CacheFileOf(url);
    // A failed write does not end the load: the picture is still shown from the bytes in memory.
    if (const engine::FileStatus written = Files().WriteAtomically(file, response.body); !written) {
        logger.Error("Failed to cache the picture of {0}: {1}", url, written.Message());
    }
    // The item may have gone during the wait, so it is looked up again; the cache file is kept
    // either way.
    if (LoadImageItem* shown = item.Get()) Show(*shown, response.body, image->size, file);
    LoadImageFinish();
    if (enableDebug) logger.Info("DownloadImage Success, file name: {0}", file.filename().string());
}

// Wraps the encoded bytes in an asset named after the cache file and sizes the sprite by the
// decoded picture: 64 by 32 gives {64.0, 32.0}. An item without an icon shows nothing, yet its
// load still finishes.
void LoadImageManager::Show(LoadImageItem& item, std::string bytes, engine::ImageSize size,
                            const std::filesystem::path& file) {
    engine::Picture* icon = item.ImageIcon();
    if (!icon) return;
    auto asset = std::make_shared<const engine::Asset>(file.filename().string(), file, engine::AssetKind::Binary,
                                                       std::move(bytes));
    icon->SetSprite(engine::Sprite(std::move(asset), {static_cast<float>(size.width), static_cast<float>(size.height)}));
}

// When the item has been destroyed, currentItem_ already reads as null and OnLateFrame drops its
// waiting entry, so returning early does not block the queue.
void LoadImageManager::LoadImageFinish() {
    LoadImageItem* item = currentItem_.Get();
    currentLoad_ = {};
    if (!item) return;
    finishItems_.emplace_back(item);
    Forget(pendingItems_, item);
    currentItem_ = nullptr;
}

}  // namespace Vantor
