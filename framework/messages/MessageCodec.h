#pragma once
// The message codec is the last step before a message leaves and the first after one arrives. On
// the way out it compresses the body as one LZ4 block when that saves space, encrypts the result
// with XTEA, and appends one clear control byte naming the steps applied; on the way in it
// follows that byte alone. Every network client owns one codec; the cipher is the codec's own, so
// it needs nothing from the connection.
//
// Wire form of an encoded message of an n-byte body, in order:
//   compression kept: n as u16 little-endian, then the LZ4 block (raw block, no frame header)
//   otherwise:        the n body bytes
//   when encrypted:   the above (m bytes), then zero bytes until m + 4 is a multiple of 8, then m
//                     as u32 little-endian; all of it encrypted block by block (Xtea.h)
//   always:           the control byte (ControlFlag bits), last and never encrypted
// Compression is kept only when block + 2 < n, and only for bodies below 65536 bytes, which the
// 16-bit length can hold; larger bodies travel uncompressed.
//
// DecodeMessage takes untrusted bytes: an empty message, unknown control bits, an encrypted part
// that is not whole blocks or whose length or zero filler does not check out (a wrong key, most
// likely), a compressed part shorter than its header, or an LZ4 block that does not decode to
// exactly the announced length, throws engine::DecodeError. The message is then left partly
// decoded and the caller drops it.
//
// One codec per client, used from one thread: the scratch buffers make it unsafe to share.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/messages/MessageBuffer.h"
#include "framework/messages/Xtea.h"

namespace Vantor {

enum class ControlFlag : std::uint8_t {
    None = 0,
    Compression = 1,  // the body is an LZ4 block with its uncompressed length in front
    Encryption = 2,   // the body (after compression) was encrypted
};

constexpr ControlFlag operator|(ControlFlag a, ControlFlag b) {
    return static_cast<ControlFlag>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(ControlFlag flags, ControlFlag flag) {
    return (static_cast<std::uint8_t>(flags) & static_cast<std::uint8_t>(flag)) != 0;
}

class MessageCodec {
public:
    static constexpr std::size_t DataBufferSize = 4096;  // smallest scratch buffer, in bytes
    static constexpr std::string_view DefaultPublicKey = "Plumtea";

    // Class-wide settings, set from the network configuration at start-up. The key phrase must
    // match the peer's; a codec reads it when constructed. It is never logged.
    static void SetPublicKey(std::string_view phrase);
    static std::string PublicKey();
    // Whether EncodeMessage tries each step; decoding ignores them.
    static void SetEnableCompression(bool enabled);
    static bool EnableCompression();
    static void SetEnableEncryption(bool enabled);
    static bool EnableEncryption();

    MessageCodec();  // keyed with PublicKey()
    void SetEncryptionKey(std::string_view phrase);

    // In place: afterwards the message holds the encoded bytes.
    void EncodeMessage(MessageBuffer& message);
    // In place: afterwards the message holds the plain body, read position at its start.
    void DecodeMessage(MessageBuffer& message);

    ControlFlag EncodedFlag() const { return encodedFlag_; }
    ControlFlag DecodedFlag() const { return decodedFlag_; }

    // Scratch buffer rule: an empty buffer becomes max(size, DataBufferSize) bytes; one shorter
    // than size grows to exactly size, keeping its content; a larger one is left alone.
    static void EnsureBufferSize(std::vector<std::uint8_t>& buffer, std::size_t size);
    std::size_t CompressedBufferSize() const { return compressedBuffer_.size(); }
    std::size_t DecompressedBufferSize() const { return decompressedBuffer_.size(); }

private:
    void CompressMessage(MessageBuffer& message);
    void EncryptMessage(MessageBuffer& message);
    void WriteControlFlag(MessageBuffer& message) const;
    ControlFlag ReadControlFlag(MessageBuffer& message) const;
    void DecryptMessage(MessageBuffer& message) const;
    void DecompressMessage(MessageBuffer& message);

    Xtea encryption_;
    std::vector<std::uint8_t> compressedBuffer_;
    std::vector<std::uint8_t> decompressedBuffer_;
    ControlFlag encodedFlag_ = ControlFlag::None;
    ControlFlag decodedFlag_ = ControlFlag::None;
};

}  // namespace Vantor
