#pragma once
// LoadImageManager: the scene's loader of the pictures of LoadImageItems, one at a time. Items
// wait in the order they registered; after each frame's other work, when nothing is loading, the
// first waiting item starts: it shows holderSprite, then its picture, read from the cache file
// of its address when there is one and fetched from the network otherwise.
//
// The cache is the folder ImageCachePath() in the data folder, one PNG file per address, named
// by UrlHashName of the address alone (an address never becomes a path). It never expires.
// - A fetched picture is written under a temporary name and renamed into place (the engine's
//   file interface), so a crash never leaves half a picture under a cache name.
// - A fetch that fails (no connection, an HTTP status of 400 or more) or brings data that is no
//   PNG picture writes nothing and leaves the placeholder; the item counts as finished, so the
//   queue moves on, and it loads again only when its address changes.
// - A cache file that is no picture (damaged) is deleted and the address fetched again.
// - An item unregistered while it loads (disabled, or given an empty address) shows nothing of
//   that load, and the next item starts at the next frame; one given a new address while it
//   loads starts again with that address.
//
// Instance() is the manager made last, else the first in the loaded scenes; with none it logs
// "Can not find LoadImageMamager instance" (an information line, spelled so) and is null.
// Scene fields: enableDebug (a line per load step), holderSprite. Main thread only.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/images/IImageDecoder.h"
#include "engine/io/IFileSystem.h"
#include "engine/scene/Component.h"
#include "engine/web/IWebClient.h"
#include "engine/widgets/Sprite.h"
#include "framework/images/LoadImageItem.h"
#include "framework/utility/SceneInstance.h"

namespace Vantor {

class LoadImageManager final : public engine::Component {
    ENGINE_OBJECT(LoadImageManager, engine::Component)
public:
    static LoadImageManager* Instance();
    // <data folder>/ImageCache
    static std::filesystem::path ImageCachePath();
    // The cache file of an address.
    static std::filesystem::path CacheFileOf(std::string_view url);

    // Appends the item to the waiting ones (taking it from the finished ones); nothing when it
    // already waits. The item being loaded (its address changed) starts its load again.
    void RegisterItem(LoadImageItem* item);
    // Takes the item out of both lists, and stops its load when it is the current one. Null is
    // ignored.
    void UnregisterItem(LoadImageItem* item);

    // Starts the load of the item (the frame does, for the first waiting item).
    void SetAsyncImage(LoadImageItem* item);
    // The current item's load is over: it is finished, and the next one may start.
    void LoadImageFinish();

    std::span<const engine::Ref<LoadImageItem>> PendingItems() const { return pendingItems_; }
    std::span<const engine::Ref<LoadImageItem>> FinishItems() const { return finishItems_; }
    LoadImageItem* CurrentItem() const { return currentItem_.Get(); }

    // Where pictures are fetched and the cache is kept; the engine's own until set (tests).
    void SetWebClient(engine::IWebClient* client) { webClient_ = client; }
    void SetFileSystem(engine::IFileSystem* files) { files_ = files; }

    bool enableDebug = false;
    std::optional<engine::Sprite> holderSprite;

protected:
    void OnCreated() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    static void Describe(engine::TypeBuilder<LoadImageManager>& t);

    engine::Routine DownloadImage(engine::Ref<LoadImageItem> item, std::string url);
    // False when the cache file cannot be read or is no picture.
    bool LoadLocalImage(LoadImageItem& item);
    void Show(LoadImageItem& item, std::string bytes, engine::ImageSize size, const std::filesystem::path& file);
    void Forget(std::vector<engine::Ref<LoadImageItem>>& list, const LoadImageItem* item);
    void StopCurrentLoad();
    engine::IWebClient& WebClient() const;
    engine::IFileSystem& Files() const;

    static SceneInstance<LoadImageManager> instance_;

    std::vector<engine::Ref<LoadImageItem>> pendingItems_;
    std::vector<engine::Ref<LoadImageItem>> finishItems_;
    engine::Ref<LoadImageItem> currentItem_;
    engine::RoutineHandle currentLoad_;
    engine::IWebClient* webClient_ = nullptr;
    engine::IFileSystem* files_ = nullptr;
};

}  // namespace Vantor
