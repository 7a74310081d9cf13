// MessageCodec decoding, on messages as they arrive from the network: the body, then the control
// byte. A body that decodes is encoded again under each setting of compression and encryption,
// and must decode back to itself with the flags it was encoded with.

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "framework/messages/MessageBuffer.h"
#include "framework/messages/MessageCodec.h"
#include "tests/fuzz/CodecSettings.h"
#include "tests/fuzz/FuzzHarness.h"

using Vantor::MessageBuffer;
using Vantor::MessageCodec;

namespace {

using Bytes = std::vector<std::uint8_t>;

using fuzz::CodecSetting;
using fuzz::kCodecSettings;
using fuzz::ScopedCodecSetting;

Bytes Content(const MessageBuffer& message) {
    return {message.Bytes().begin(), message.Bytes().end()};
}

// A client keeps one codec for all its messages, scratch buffers included.
MessageCodec& Codec() {
    static MessageCodec codec;
    return codec;
}

void CheckRoundTrip(const Bytes& body) {
    for (const CodecSetting& setting : kCodecSettings) {
        const ScopedCodecSetting scoped(setting);
        MessageBuffer message;
        message.Assign(body);
        Codec().EncodeMessage(message);
        try {
            Codec().DecodeMessage(message);
        } catch (const engine::DecodeError& error) {
            fuzz::Check(false, std::string("an encoded body decodes: ") + error.what());
        }
        fuzz::Check(Content(message) == body, "an encoded body decodes to itself");
        fuzz::Check(Codec().DecodedFlag() == Codec().EncodedFlag(), "the decoded flags are the encoded ones");
    }
}

Bytes Compressible(std::size_t size) {
    static const std::string text = "{\"ItemID\":1204,\"Count\":3,\"State\":\"Unlocked\"} ";
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(text[i % text.size()]);
    return bytes;
}

Bytes Random(std::size_t size) {
    std::mt19937 random(11);
    Bytes bytes(size);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    return bytes;
}

Bytes Written() {
    MessageBuffer body;
    body.WriteU16(1204);
    body.WriteBool(true);
    body.WriteString("\xe4\xbd\xa0\xe5\xa5\xbd, companion");
    body.WriteVarU32(300);
    return Content(body);
}

}  // namespace

namespace fuzz {

void WriteSeeds(SeedWriter& seeds) {
    const struct {
        const char* name;
        Bytes body;
    } bodies[] = {
        {"empty", {}},
        {"short", {'h', 'i'}},
        {"written", Written()},
        {"compressible-200", Compressible(200)},
        {"compressible-3000", Compressible(3000)},
        {"random-100", Random(100)},
    };
    for (const auto& body : bodies) {
        for (const CodecSetting& setting : kCodecSettings) {
            const ScopedCodecSetting scoped(setting);
            MessageBuffer message;
            message.Assign(body.body);
            Codec().EncodeMessage(message);
            seeds.Add(std::string(body.name) + "-" + setting.name, Content(message));
        }
    }
}

void FuzzOne(std::span<const std::uint8_t> input) {
    MessageBuffer message;
    message.Assign(input);
    Codec().DecodeMessage(message);
    Reached();
    Check(message.ReadPositionBits() == 0, "a decoded message is read from its start");
    CheckRoundTrip(Content(message));
}

}  // namespace fuzz
