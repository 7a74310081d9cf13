#pragma once
// ImageLocalize: keeps the Picture on its object showing the current language's sprite of a base
// name ("Title" shows Localization's sprite "Title-ENU" in English), when it starts and at every
// language change until it is destroyed. A missing sprite changes nothing and logs nothing. With
// nativeSize (the default) the picture takes the sprite's own pixel size, when its file tells it.
// Scene fields: spriteName, nativeSize.

#include <string>

#include "engine/widgets/Picture.h"
#include "framework/localization/LocalizedComponent.h"

namespace Vantor {

class ImageLocalize final : public LocalizedComponent {
    ENGINE_OBJECT(ImageLocalize, LocalizedComponent)
public:
    void OnLocalize() override;

    std::string spriteName;
    bool nativeSize = true;

protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<ImageLocalize>& t);

    engine::Ref<engine::Picture> target_;
};

}  // namespace Vantor
