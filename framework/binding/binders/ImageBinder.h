#pragma once
// ImageBinder: shows a source value as the sprite of the Picture on its object, through the
// converter named converterName (a sprite name through SpriteNameConverter, say; the default
// converter when empty). Scene fields: path, converterName.

#include <string>

#include "engine/widgets/Picture.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class ImageBinder final : public Binder {
    ENGINE_OBJECT(ImageBinder, Binder)
protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<ImageBinder>& t);

    std::string path_;
    std::string converterName_;
    engine::Ref<engine::Picture> target_;
};

}  // namespace Vantor
