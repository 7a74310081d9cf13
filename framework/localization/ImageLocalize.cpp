/*
 * Fetches the sprite from Localization, reads its pixel size from the encoded bytes and hands both
 * to the Picture. OnStarted must find the Picture before it follows the language; OnLocalize ends
 * early on a lost target, an empty name or a missing sprite, leaving the old picture in place.
 */
#include "framework/localization/ImageLocalize.h"

#include "engine/core/TypeBuilder.h"
#include "engine/images/IImageDecoder.h"
#include "framework/binding/BindingUtility.h"
#include "framework/localization/Localization.h"

namespace Vantor {

ENGINE_REGISTER(ImageLocalize)

void ImageLocalize::Describe(engine::TypeBuilder<ImageLocalize>& t) {
    t.Field("spriteName", &ImageLocalize::spriteName);
    t.Field("nativeSize", &ImageLocalize::nativeSize);
}

void ImageLocalize::OnStarted() {
    target_ = RequireWidget<engine::Picture>("Require Image Component");
    if (target_) FollowLanguage();
}

void ImageLocalize::OnLocalize() {
    engine::Picture* target = target_.Get();
    if (!target) return;
    if (spriteName.empty()) {
        BindingUtility::LogWarning("SpriteName is null", Owner());
        return;
    }
    Localization::Sprite sprite = Localization::Instance().GetSprite(spriteName);
    if (!sprite) return;
    // Read the size before the sprite is moved into the Picture below.
    const std::optional<engine::ImageSize> size = engine::IImageDecoder::Default().ReadSize(sprite->Bytes());
    const engine::Vector2 pixels = size ? engine::Vector2{static_cast<float>(size->width), static_cast<float>(size->height)}
                                        : engine::Vector2{};
    target->SetSprite(engine::Sprite(std::move(sprite), pixels));
    // With an unreadable size the sprite carries a default Vector2, so the picture keeps its
    // present size.
    if (nativeSize && size) target->SizeToSprite();
}

}  // namespace Vantor
