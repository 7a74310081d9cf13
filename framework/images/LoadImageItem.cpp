/*
 * Keeps an item's address and its place in the manager's queue in step: a changed address
 * registers the item, while an empty one or disabling it takes it out.
 */
#include "framework/images/LoadImageItem.h"

#include "engine/core/TypeBuilder.h"
#include "framework/images/LoadImageManager.h"

namespace Vantor {

ENGINE_REGISTER(LoadImageItem)

void LoadImageItem::Describe(engine::TypeBuilder<LoadImageItem>& t) {
    t.Field("imageIcon", &LoadImageItem::imageIcon_);
    // A property, not a field, so that a value set through the table runs SetImageUrl and reaches
    // the manager.
    t.Property("ImageUrl", &LoadImageItem::ImageUrl, &LoadImageItem::SetImageUrl);
}

LoadImageManager* LoadImageItem::LoadManager() const { return loadManager_.Get(); }

void LoadImageItem::SetLoadManager(LoadImageManager* manager) { loadManager_ = manager; }

void LoadImageItem::SetImageUrl(std::string url) {
    if (url == imageUrl_) return;
    imageUrl_ = std::move(url);
    LoadImageManager* manager = loadManager_.Get();
    // Without a manager the address is only stored.
    if (!manager) return;
    if (imageUrl_.empty()) manager->UnregisterItem(this);
    else manager->RegisterItem(this);
}

void LoadImageItem::OnEnabled() {
    if (!loadManager_) loadManager_ = LoadImageManager::Instance();
}

void LoadImageItem::OnDisabled() {
    if (LoadImageManager* manager = loadManager_.Get()) manager->UnregisterItem(this);
}

}  // namespace Vantor
