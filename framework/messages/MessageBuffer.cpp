#include "framework/messages/MessageBuffer.h"

#include <algorithm>
#include <limits>

#include "engine/core/Error.h"
#include "engine/text/Format.h"

namespace Vantor {
namespace {

constexpr std::size_t kMaxVarU32Bytes = 5;

}  // namespace

void MessageBuffer::WriteVarU32(std::uint32_t value) {
    // All groups go out in one write of at most 40 bits.
    std::uint64_t groups = 0;
    unsigned count = 0;
    do {
        std::uint64_t group = value & 0x7f;
        value >>= 7;
        if (value != 0) group |= 0x80;
        groups |= group << (8 * count++);
    } while (value != 0);
    WriteBits(groups, 8 * count);
}

std::uint32_t MessageBuffer::ReadVarU32() {
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < kMaxVarU32Bytes; ++index) {
        const auto byte = static_cast<std::uint32_t>(ReadBits(8));
        if (index == kMaxVarU32Bytes - 1) {
            // The fifth byte holds the top 4 bits and ends the value.
            if (byte & 0x80) throw engine::DecodeError("Var-int is longer than 5 bytes");
            if (byte > 0x0f) throw engine::DecodeError("Var-int exceeds 32 bits");
        }
        value |= (byte & 0x7f) << (7 * index);
        if (!(byte & 0x80)) break;
    }
    return value;
}

void MessageBuffer::WriteString(std::string_view text) {
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw engine::ArgumentError("Text is too long for a message buffer");
    }
    WriteVarU32(static_cast<std::uint32_t>(text.size()));
    WriteBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void MessageBuffer::WriteString(const char* text) {
    WriteString(text ? std::string_view(text) : std::string_view());
}

void MessageBuffer::WriteBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;
    if ((writeBits_ & 7) == 0) {
        EnsureCapacityBits(writeBits_ + bytes.size() * 8);
        std::memcpy(storage_.data() + writeBits_ / 8, bytes.data(), bytes.size());
        writeBits_ += bytes.size() * 8;
        lengthBits_ = std::max(lengthBits_, writeBits_);
        return;
    }
    std::size_t done = 0;
    for (; done + 8 <= bytes.size(); done += 8) WriteBits(LoadWord(bytes.data() + done), 64);
    for (; done < bytes.size(); ++done) WriteBits(bytes[done], 8);
}

std::string MessageBuffer::ReadString() {
    std::string text;
    ReadString(text);
    return text;
}

void MessageBuffer::ReadString(std::string& out) {
    const std::uint32_t count = ReadVarU32();
    RequireBytes(count, "Text length");
    out.resize(count);
    ReadBytes({reinterpret_cast<std::uint8_t*>(out.data()), out.size()});
}

void MessageBuffer::ReadBytes(std::span<std::uint8_t> out) {
    RequireBytes(out.size(), "Byte count");
    if (out.empty()) return;
    if ((readBits_ & 7) == 0) {
        std::memcpy(out.data(), storage_.data() + readBits_ / 8, out.size());
        readBits_ += out.size() * 8;
        return;
    }
    std::size_t done = 0;
    for (; done + 8 <= out.size(); done += 8) StoreWord(out.data() + done, ReadBits(64));
    for (; done < out.size(); ++done) out[done] = static_cast<std::uint8_t>(ReadBits(8));
}

std::vector<std::uint8_t> MessageBuffer::ReadBytes(std::size_t count) {
    RequireBytes(count, "Byte count");  // before allocating: a forged count must not cost gigabytes
    std::vector<std::uint8_t> bytes(count);
    ReadBytes(bytes);
    return bytes;
}

void MessageBuffer::SetReadPositionBits(std::size_t position) {
    if (position > lengthBits_) throw engine::ArgumentError("Read position is beyond the end of the message");
    readBits_ = position;
}

void MessageBuffer::SetWritePositionBits(std::size_t position) {
    if (position > lengthBits_) throw engine::ArgumentError("Write position is beyond the end of the message");
    writeBits_ = position;
}

void MessageBuffer::Assign(std::span<const std::uint8_t> bytes) {
    Clear();
    WriteBytes(bytes);
}

void MessageBuffer::ResizeBytes(std::size_t byteCount) {
    const std::size_t oldBytes = LengthBytes();
    EnsureCapacityBits(byteCount * 8);
    if (byteCount > oldBytes) std::memset(storage_.data() + oldBytes, 0, byteCount - oldBytes);
    lengthBits_ = writeBits_ = byteCount * 8;
    readBits_ = std::min(readBits_, lengthBits_);
}

void MessageBuffer::Reserve(std::size_t capacityBytes) {
    if (capacityBytes + kSlack > storage_.size()) storage_.resize(capacityBytes + kSlack);
}

void MessageBuffer::Grow(std::size_t contentBytes) {
    // Doubling keeps appends amortised constant; a pooled buffer stops growing once warm.
    Reserve(std::max({contentBytes, CapacityBytes() * 2, std::size_t{64}}));
}

void MessageBuffer::RequireBytes(std::size_t count, const char* what) const {
    if (count <= RemainingBits() / 8) return;
    throw engine::DecodeError(
        engine::Format("{0} {1} exceeds the {2} bytes left in the message", what, count, RemainingBits() / 8));
}

void MessageBuffer::ThrowPastEnd(std::size_t bits) const {
    throw engine::DecodeError(engine::Format("Read of {0} bits at bit {1} passes the end of the message ({2} bits)", bits,
                                             readBits_, lengthBits_));
}

}  // namespace Vantor
