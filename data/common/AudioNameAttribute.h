#pragma once
// AudioNameAttribute: marks a text field of a scene component as holding a clip name of one usage,
// for the tools that edit scene data; nothing reads it at run time. Attach it as the property's
// metadata:
//
//     t.Field("clickSound", &Button::clickSound_).Meta(AudioNameAttribute::kMetaKey,
//     AudioNameAttribute(AudioUsage::Common).Value());

#include "data/common/AudioUsage.h"
#include "engine/core/Value.h"

namespace Vantor::Quillan {

class AudioNameAttribute {
public:
    static constexpr const char* kMetaKey = "AudioName";

    // Without a usage it stays 0, which names no usage.
    AudioNameAttribute() = default;
    explicit AudioNameAttribute(AudioUsage usage) : usage(usage) {}

    engine::Value Value() const { return engine::Value(usage); }

    AudioUsage usage = static_cast<AudioUsage>(0);
};

}  // namespace Vantor::Quillan
