#pragma once
// A message buffer is the bit stream that requests, replies and change sets travel in. Values are
// packed with no alignment: a Boolean takes one bit; every other value is written at the current
// bit position, least significant bit first: integers in their full width, floats and doubles as
// their IEEE-754 bits. A var-int is an unsigned 32-bit value in 7-bit groups, low group first, the
// high bit of each byte set when another follows (1 to 5 bytes). Text is its UTF-8 byte count as
// a var-int followed by the bytes; a null and an empty text are both the single byte 0 and read
// back as empty. Raw bytes carry no count: the reader is told how many to take.
//
// Reading and writing keep separate bit positions. Writing at the end appends; writing before it
// overwrites in place. Every read is bounds-checked and throws engine::DecodeError when it would
// pass the end, when a text or byte count exceeds what remains, or on a var-int longer than 5
// bytes or above 2^32-1, so bytes from the network can be read as they come. A refused read of a
// single number consumes nothing; after a failed text or var-int read the read position is
// unspecified, and the caller drops the message.
//
// The per-value paths are inline and allocate nothing once the buffer has grown to its working
// size; MessageBufferPool keeps grown buffers for reuse. Not thread-safe: one thread at a time.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

class MessageBuffer {
public:
    MessageBuffer() = default;
    explicit MessageBuffer(std::size_t capacityBytes) { Reserve(capacityBytes); }

    void WriteBool(bool value) { WriteBits(value ? 1u : 0u, 1); }
    void WriteU8(std::uint8_t value) { WriteBits(value, 8); }
    void WriteI8(std::int8_t value) { WriteBits(static_cast<std::uint8_t>(value), 8); }
    void WriteU16(std::uint16_t value) { WriteBits(value, 16); }
    void WriteI16(std::int16_t value) { WriteBits(static_cast<std::uint16_t>(value), 16); }
    void WriteU32(std::uint32_t value) { WriteBits(value, 32); }
    void WriteI32(std::int32_t value) { WriteBits(static_cast<std::uint32_t>(value), 32); }
    void WriteU64(std::uint64_t value) { WriteBits(value, 64); }
    void WriteI64(std::int64_t value) { WriteBits(static_cast<std::uint64_t>(value), 64); }
    void WriteF32(float value) { WriteBits(std::bit_cast<std::uint32_t>(value), 32); }
    void WriteF64(double value) { WriteBits(std::bit_cast<std::uint64_t>(value), 64); }
    void WriteVarU32(std::uint32_t value);
    // Text of 2^32 bytes or more throws engine::ArgumentError.
    void WriteString(std::string_view text);
    void WriteString(const char* text);  // nullptr travels as the empty text
    void WriteBytes(std::span<const std::uint8_t> bytes);

    bool ReadBool() { return ReadBits(1) != 0; }
    std::uint8_t ReadU8() { return static_cast<std::uint8_t>(ReadBits(8)); }
    std::int8_t ReadI8() { return static_cast<std::int8_t>(ReadBits(8)); }
    std::uint16_t ReadU16() { return static_cast<std::uint16_t>(ReadBits(16)); }
    std::int16_t ReadI16() { return static_cast<std::int16_t>(ReadBits(16)); }
    std::uint32_t ReadU32() { return static_cast<std::uint32_t>(ReadBits(32)); }
    std::int32_t ReadI32() { return static_cast<std::int32_t>(ReadBits(32)); }
    std::uint64_t ReadU64() { return ReadBits(64); }
    std::int64_t ReadI64() { return static_cast<std::int64_t>(ReadBits(64)); }
    float ReadF32() { return std::bit_cast<float>(static_cast<std::uint32_t>(ReadBits(32))); }
    double ReadF64() { return std::bit_cast<double>(ReadBits(64)); }
    std::uint32_t ReadVarU32();
    // The bytes as they arrived; they are not checked to be valid UTF-8.
    std::string ReadString();
    void ReadString(std::string& out);            // reuses out's storage
    void ReadBytes(std::span<std::uint8_t> out);  // takes exactly out.size() bytes
    std::vector<std::uint8_t> ReadBytes(std::size_t count);

    std::size_t LengthBits() const { return lengthBits_; }
    std::size_t LengthBytes() const { return (lengthBits_ + 7) / 8; }
    std::size_t ReadPositionBits() const { return readBits_; }
    std::size_t WritePositionBits() const { return writeBits_; }
    std::size_t RemainingBits() const { return lengthBits_ - readBits_; }
    // Positions beyond the length throw engine::ArgumentError.
    void SetReadPositionBits(std::size_t position);
    void SetWritePositionBits(std::size_t position);

    // Length and both positions back to 0; the storage is kept for reuse.
    void Clear() { lengthBits_ = readBits_ = writeBits_ = 0; }
    // Replaces the content by a copy of the bytes (which must not lie in this buffer): read
    // position 0, write position at the end.
    void Assign(std::span<const std::uint8_t> bytes);
    // Makes the content exactly byteCount bytes: a shorter one keeps its first bytes, a longer one
    // is filled with zero bytes. The write position moves to the end; the read position is kept,
    // or moved back to the new end when it lies beyond it.
    void ResizeBytes(std::size_t byteCount);
    void Reserve(std::size_t capacityBytes);
    std::size_t CapacityBytes() const { return storage_.size() < kSlack ? 0 : storage_.size() - kSlack; }

    // The LengthBytes() bytes of the content; bits past the length in the last byte are zero.
    std::span<const std::uint8_t> Bytes() const { return {storage_.data(), LengthBytes()}; }
    std::span<std::uint8_t> MutableBytes() { return {storage_.data(), LengthBytes()}; }

private:
    // Storage always runs at least this far past the last content byte, so that one 64-bit load or
    // store covers any value without a bounds test of its own.
    static constexpr std::size_t kSlack = 8;

    static std::uint64_t LowBits(unsigned bits) { return ~std::uint64_t{0} >> (64 - bits); }
    static std::uint64_t LoadWord(const std::uint8_t* at);
    static void StoreWord(std::uint8_t* at, std::uint64_t word);

    void WriteBits(std::uint64_t value, unsigned bits);  // 1..64 bits
    void PutBits(std::uint64_t value, unsigned bits);    // fits one word from the write position
    std::uint64_t ReadBits(unsigned bits);               // 1..64 bits
    std::uint64_t TakeBits(unsigned bits);               // fits one word from the read position
    void EnsureCapacityBits(std::size_t endBits) {
        if ((endBits + 7) / 8 + kSlack > storage_.size()) Grow((endBits + 7) / 8);
    }
    void Grow(std::size_t contentBytes);
    void RequireBits(std::size_t bits) const {
        if (bits > RemainingBits()) ThrowPastEnd(bits);
    }
    void RequireBytes(std::size_t count, const char* what) const;
    [[noreturn]] void ThrowPastEnd(std::size_t bits) const;

    std::vector<std::uint8_t> storage_;
    std::size_t lengthBits_ = 0;
    std::size_t readBits_ = 0;
    std::size_t writeBits_ = 0;
};

inline std::uint64_t MessageBuffer::LoadWord(const std::uint8_t* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

inline void MessageBuffer::StoreWord(std::uint8_t* at, std::uint64_t word) {
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    std::memcpy(at, &word, sizeof word);
}

inline void MessageBuffer::WriteBits(std::uint64_t value, unsigned bits) {
    EnsureCapacityBits(writeBits_ + bits);
    if ((writeBits_ & 7) + bits <= 64) {
        PutBits(value, bits);
    } else {
        PutBits(value & 0xffffffffu, 32);
        PutBits(value >> 32, bits - 32);
    }
}

inline void MessageBuffer::PutBits(std::uint64_t value, unsigned bits) {
    std::uint8_t* const at = storage_.data() + (writeBits_ >> 3);
    const unsigned shift = writeBits_ & 7;
    const std::uint64_t field = LowBits(bits) << shift;
    if (writeBits_ + bits >= lengthBits_) {
        // Appending keeps only the bits below the position in the first byte and clears all above
        // the value, so the bits past the length stay zero. Loading that one byte, not the whole
        // word, lets the processor forward it from the previous store instead of stalling.
        const std::uint64_t below = at[0] & ((1u << shift) - 1);
        StoreWord(at, below | ((value << shift) & field));
    } else {
        // Overwriting inside the content keeps the bits around the field.
        StoreWord(at, (LoadWord(at) & ~field) | ((value << shift) & field));
    }
    writeBits_ += bits;
    if (writeBits_ > lengthBits_) lengthBits_ = writeBits_;
}

inline std::uint64_t MessageBuffer::ReadBits(unsigned bits) {
    RequireBits(bits);
    if ((readBits_ & 7) + bits <= 64) return TakeBits(bits);
    const std::uint64_t low = TakeBits(32);
    return low | TakeBits(bits - 32) << 32;
}

inline std::uint64_t MessageBuffer::TakeBits(unsigned bits) {
    const std::uint64_t word = LoadWord(storage_.data() + (readBits_ >> 3));
    const std::uint64_t value = (word >> (readBits_ & 7)) & LowBits(bits);
    readBits_ += bits;
    return value;
}

}  // namespace Vantor
