#pragma once
// SetImageSizeBinder: shows a source value as the sprite of the Picture on its object, through
// the converter named converterName, and gives the picture's rectangle the sprite's native size.
// Scene fields: path, converterName.

#include <optional>
#include <string>

#include "engine/widgets/Picture.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class SetImageSizeBinder final : public Binder {
    ENGINE_OBJECT(SetImageSizeBinder, Binder)
public:
    std::optional<engine::Sprite> GetSetSprite() const;
    void SetSetSprite(std::optional<engine::Sprite> sprite);

protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<SetImageSizeBinder>& t);

    std::string path_;
    std::string converterName_;
    engine::Ref<engine::Picture> target_;
};

}  // namespace Vantor
