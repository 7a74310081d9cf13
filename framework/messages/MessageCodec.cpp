#include "framework/messages/MessageCodec.h"

#include <lz4.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/core/Error.h"
#include "engine/text/Format.h"

namespace Vantor {
namespace {

constexpr std::size_t kLengthHeaderSize = 2;
constexpr std::size_t kMaxCompressedBodySize = 0xffff;
constexpr std::size_t kPlainLengthSize = 4;
constexpr std::uint8_t kKnownFlags = static_cast<std::uint8_t>(ControlFlag::Compression | ControlFlag::Encryption);

struct Settings {
    std::mutex mutex;
    std::string publicKey{MessageCodec::DefaultPublicKey};
    std::atomic<bool> enableCompression{true};
    std::atomic<bool> enableEncryption{true};
};

Settings& ClassSettings() {
    static Settings settings;
    return settings;
}

std::uint32_t LoadLittleEndian(const std::uint8_t* at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value |= std::uint32_t{at[i]} << (8 * i);
    return value;
}

void StoreLittleEndian(std::uint8_t* at, std::uint32_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

void MessageCodec::SetPublicKey(std::string_view phrase) {
    Settings& settings = ClassSettings();
    const std::lock_guard lock(settings.mutex);
    settings.publicKey = phrase;
}

std::string MessageCodec::PublicKey() {
    Settings& settings = ClassSettings();
    const std::lock_guard lock(settings.mutex);
    return settings.publicKey;
}

void MessageCodec::SetEnableCompression(bool enabled) {
    ClassSettings().enableCompression = enabled;
}
bool MessageCodec::EnableCompression() {
    return ClassSettings().enableCompression;
}
void MessageCodec::SetEnableEncryption(bool enabled) {
    ClassSettings().enableEncryption = enabled;
}
bool MessageCodec::EnableEncryption() {
    return ClassSettings().enableEncryption;
}

MessageCodec::MessageCodec() : encryption_(Xtea::FromPhrase(PublicKey())) {}

void MessageCodec::SetEncryptionKey(std::string_view phrase) {
    encryption_ = Xtea::FromPhrase(phrase);
}

void MessageCodec::EncodeMessage(MessageBuffer& message) {
    encodedFlag_ = ControlFlag::None;
    // The codec works in whole bytes; the bits past a partial last byte are already zero.
    message.ResizeBytes(message.LengthBytes());
    if (EnableCompression()) CompressMessage(message);
    if (EnableEncryption()) EncryptMessage(message);
    WriteControlFlag(message);
}

void MessageCodec::DecodeMessage(MessageBuffer& message) {
    decodedFlag_ = ControlFlag::None;
    const ControlFlag flag = ReadControlFlag(message);
    decodedFlag_ = flag;
    if (HasFlag(flag, ControlFlag::Encryption)) DecryptMessage(message);
    if (HasFlag(flag, ControlFlag::Compression)) DecompressMessage(message);
    message.SetReadPositionBits(0);
}

void MessageCodec::EnsureBufferSize(std::vector<std::uint8_t>& buffer, std::size_t size) {
    if (buffer.empty()) {
        buffer.resize(std::max(size, DataBufferSize));
    } else if (buffer.size() < size) {
        buffer.resize(size);
    }
}

void MessageCodec::CompressMessage(MessageBuffer& message) {
    const std::size_t size = message.LengthBytes();
    if (size > kMaxCompressedBodySize) return;  // the length header could not hold it
    EnsureBufferSize(compressedBuffer_, size);
    const int compressed = LZ4_compress_default(reinterpret_cast<const char*>(message.Bytes().data()),
                                                reinterpret_cast<char*>(compressedBuffer_.data()),
                                                static_cast<int>(size), static_cast<int>(compressedBuffer_.size()));
    if (compressed <= 0 || static_cast<std::size_t>(compressed) + kLengthHeaderSize >= size) return;
    message.ResizeBytes(kLengthHeaderSize + static_cast<std::size_t>(compressed));
    const auto bytes = message.MutableBytes();
    StoreLittleEndian(bytes.data(), static_cast<std::uint32_t>(size), kLengthHeaderSize);
    std::copy_n(compressedBuffer_.data(), compressed, bytes.data() + kLengthHeaderSize);
    encodedFlag_ = encodedFlag_ | ControlFlag::Compression;
}

void MessageCodec::EncryptMessage(MessageBuffer& message) {
    const std::size_t plainSize = message.LengthBytes();
    if (plainSize > 0xffffffffu - Xtea::BlockSize) throw engine::ArgumentError("Message is too large to encrypt");
    const std::size_t sealedSize =
        (plainSize + kPlainLengthSize + Xtea::BlockSize - 1) / Xtea::BlockSize * Xtea::BlockSize;
    message.ResizeBytes(sealedSize);  // the filler comes in as zero bytes
    const auto bytes = message.MutableBytes();
    StoreLittleEndian(bytes.data() + sealedSize - kPlainLengthSize, static_cast<std::uint32_t>(plainSize),
                      kPlainLengthSize);
    encryption_.EncryptBlocks(bytes);
    encodedFlag_ = encodedFlag_ | ControlFlag::Encryption;
}

void MessageCodec::WriteControlFlag(MessageBuffer& message) const {
    const std::size_t size = message.LengthBytes();
    message.ResizeBytes(size + 1);
    message.MutableBytes()[size] = static_cast<std::uint8_t>(encodedFlag_);
}

ControlFlag MessageCodec::ReadControlFlag(MessageBuffer& message) const {
    const std::size_t size = message.LengthBytes();
    if (size == 0) throw engine::DecodeError("Empty message has no control byte");
    const std::uint8_t flag = message.Bytes()[size - 1];
    if ((flag & ~kKnownFlags) != 0) throw engine::DecodeError(engine::Format("Unknown control byte {0}", flag));
    message.ResizeBytes(size - 1);
    return static_cast<ControlFlag>(flag);
}

void MessageCodec::DecryptMessage(MessageBuffer& message) const {
    const std::size_t sealedSize = message.LengthBytes();
    if (sealedSize == 0 || sealedSize % Xtea::BlockSize != 0) {
        throw engine::DecodeError("Encrypted message is not whole blocks");
    }
    const auto bytes = message.MutableBytes();
    encryption_.DecryptBlocks(bytes);
    const std::size_t room = sealedSize - kPlainLengthSize;
    const std::size_t plainSize = LoadLittleEndian(bytes.data() + room, kPlainLengthSize);
    if (plainSize > room || room - plainSize >= Xtea::BlockSize ||
        !std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(plainSize),
                     bytes.begin() + static_cast<std::ptrdiff_t>(room), [](std::uint8_t b) { return b == 0; })) {
        throw engine::DecodeError("Decryption failed: wrong key or damaged message");
    }
    message.ResizeBytes(plainSize);
}

void MessageCodec::DecompressMessage(MessageBuffer& message) {
    const std::size_t size = message.LengthBytes();
    if (size < kLengthHeaderSize) throw engine::DecodeError("Compressed message is shorter than its header");
    if (size - kLengthHeaderSize > static_cast<std::size_t>(LZ4_MAX_INPUT_SIZE)) {
        throw engine::DecodeError("Compressed message is too large");
    }
    const auto bytes = message.Bytes();
    const std::size_t plainSize = LoadLittleEndian(bytes.data(), kLengthHeaderSize);
    EnsureBufferSize(decompressedBuffer_, plainSize);
    const int decoded = LZ4_decompress_safe(reinterpret_cast<const char*>(bytes.data() + kLengthHeaderSize),
                                            reinterpret_cast<char*>(decompressedBuffer_.data()),
                                            static_cast<int>(size - kLengthHeaderSize), static_cast<int>(plainSize));
    if (decoded < 0 || static_cast<std::size_t>(decoded) != plainSize) {
        throw engine::DecodeError("Decompression failed");
    }
    message.Assign(std::span(decompressedBuffer_).first(plainSize));
}

}  // namespace Vantor
