#pragma once
// LoadImageItem: a picture widget whose picture comes from a web address. Setting ImageUrl hands
// the item to the scene's LoadImageManager, which shows its placeholder, then the picture once
// it is loaded (from the cache or the network); an empty address takes the item out of its
// lists. Scene fields: imageIcon (the Picture that shows it), ImageUrl.
//
// When enabled, the item takes LoadImageManager::Instance() unless it has a manager; it does not
// register itself then, so an address set before it had a manager loads only once the address
// changes again. Disabling it takes it out of the manager's lists and stops its load.

#include <string>

#include "engine/scene/Component.h"
#include "engine/widgets/Picture.h"

namespace Vantor {

class LoadImageManager;

class LoadImageItem final : public engine::Component {
    ENGINE_OBJECT(LoadImageItem, engine::Component)
public:
    const std::string& ImageUrl() const { return imageUrl_; }
    // An equal address changes nothing.
    void SetImageUrl(std::string url);

    engine::Picture* ImageIcon() const { return imageIcon_.Get(); }
    void SetImageIcon(engine::Picture* icon) { imageIcon_ = icon; }
    LoadImageManager* LoadManager() const;
    void SetLoadManager(LoadImageManager* manager);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static void Describe(engine::TypeBuilder<LoadImageItem>& t);

    engine::Ref<engine::Picture> imageIcon_;
    std::string imageUrl_;
    engine::Ref<LoadImageManager> loadManager_;
};

}  // namespace Vantor
