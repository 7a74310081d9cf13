#pragma once
// The four settings of the message codec's encoding steps, for targets that encode their seeds
// (or their round trips) under each one.

#include "framework/messages/MessageCodec.h"

namespace fuzz {

struct CodecSetting {
    const char* name;
    bool compression;
    bool encryption;
};

inline constexpr CodecSetting kCodecSettings[] = {
    {"plain", false, false},
    {"compressed", true, false},
    {"encrypted", false, true},
    {"compressed-encrypted", true, true},
};

// The settings are class-wide; each use puts the defaults back.
class ScopedCodecSetting {
public:
    explicit ScopedCodecSetting(const CodecSetting& setting) {
        Vantor::MessageCodec::SetEnableCompression(setting.compression);
        Vantor::MessageCodec::SetEnableEncryption(setting.encryption);
    }
    ~ScopedCodecSetting() {
        Vantor::MessageCodec::SetEnableCompression(true);
        Vantor::MessageCodec::SetEnableEncryption(true);
    }
    ScopedCodecSetting(const ScopedCodecSetting&) = delete;
    ScopedCodecSetting& operator=(const ScopedCodecSetting&) = delete;
};

}  // namespace fuzz
