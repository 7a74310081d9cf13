// The message buffer's readers, driven by a script of reads over a message. Input layout:
//   byte 0          the number of reads n
//   byte 1          how many bits follow the message's whole bytes (modulo 8)
//   byte 2          the values of those bits, lowest first
//   n byte pairs    a read: its kind (Read, modulo the count) and a parameter
//   the rest        the message's whole bytes
// Every read is checked against a reference reader that takes one bit at a time: both return the
// same value and reach the same position, or both refuse the read.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "framework/messages/MessageBuffer.h"
#include "tests/fuzz/FuzzHarness.h"

using Vantor::MessageBuffer;

namespace {

enum class Read : std::uint8_t {
    Bool,
    U8,
    I8,
    U16,
    I16,
    U32,
    I32,
    U64,
    I64,
    F32,
    F64,
    VarU32,
    String,      // the returning form
    StringInto,  // into a string kept across the script, reusing its storage
    BytesInto,   // parameter bytes into a span
    BytesCount,  // as a vector: below 128 the parameter is the count, above it a huge count
    Position,    // SetReadPositionBits(parameter)
    Count,
};

struct Step {
    Read kind;
    std::uint8_t parameter;
};

constexpr std::size_t kHeaderSize = 3;

unsigned Width(Read kind) {
    switch (kind) {
        case Read::Bool: return 1;
        case Read::U8:
        case Read::I8: return 8;
        case Read::U16:
        case Read::I16: return 16;
        case Read::U32:
        case Read::I32:
        case Read::F32: return 32;
        default: return 64;
    }
}

bool IsNumber(Read kind) {
    return kind <= Read::F64;
}

// The value of a number read, as the bits it was made of.
std::uint64_t ReadNumber(MessageBuffer& buffer, Read kind) {
    switch (kind) {
        case Read::Bool: return buffer.ReadBool() ? 1 : 0;
        case Read::U8: return buffer.ReadU8();
        case Read::I8: return static_cast<std::uint8_t>(buffer.ReadI8());
        case Read::U16: return buffer.ReadU16();
        case Read::I16: return static_cast<std::uint16_t>(buffer.ReadI16());
        case Read::U32: return buffer.ReadU32();
        case Read::I32: return static_cast<std::uint32_t>(buffer.ReadI32());
        case Read::U64: return buffer.ReadU64();
        case Read::I64: return static_cast<std::uint64_t>(buffer.ReadI64());
        case Read::F32: return std::bit_cast<std::uint32_t>(buffer.ReadF32());
        default: return std::bit_cast<std::uint64_t>(buffer.ReadF64());
    }
}

std::size_t ByteCount(const Step& step) {
    if (step.kind == Read::BytesCount && step.parameter >= 128) return std::size_t{step.parameter} << 24;
    return step.parameter;
}

// The message as a plain sequence of bits, read the slow and obvious way.
class ReferenceReader {
public:
    ReferenceReader(std::span<const std::uint8_t> bytes, unsigned extraBits, unsigned extraValues)
        : bytes_(bytes), extraValues_(extraValues), length_(bytes.size() * 8 + extraBits) {}

    std::size_t Position() const { return position_; }
    std::size_t Length() const { return length_; }
    std::size_t Remaining() const { return length_ - position_; }
    bool SetPosition(std::size_t position) {
        if (position > length_) return false;
        position_ = position;
        return true;
    }

    std::optional<std::uint64_t> Bits(unsigned count) {
        if (count > Remaining()) return std::nullopt;
        std::uint64_t value = 0;
        for (unsigned bit = 0; bit < count; ++bit) value |= std::uint64_t{Bit(position_ + bit)} << bit;
        position_ += count;
        return value;
    }

    std::optional<std::uint32_t> VarU32() {
        std::uint64_t value = 0;
        for (unsigned index = 0; index < 5; ++index) {
            const auto byte = Bits(8);
            if (!byte) return std::nullopt;
            value |= (*byte & 0x7f) << (7 * index);
            if (!(*byte & 0x80)) return value <= 0xffffffffu ? std::optional<std::uint32_t>(value) : std::nullopt;
        }
        return std::nullopt;
    }

    std::optional<std::vector<std::uint8_t>> Bytes(std::size_t count) {
        if (count > Remaining() / 8) return std::nullopt;
        std::vector<std::uint8_t> bytes;
        for (std::size_t i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(*Bits(8)));
        return bytes;
    }

    std::optional<std::string> Text() {
        const auto count = VarU32();
        if (!count) return std::nullopt;
        const auto bytes = Bytes(*count);
        if (!bytes) return std::nullopt;
        return std::string(bytes->begin(), bytes->end());
    }

private:
    unsigned Bit(std::size_t at) const {
        const std::size_t wholeBits = bytes_.size() * 8;
        if (at < wholeBits) return (bytes_[at / 8] >> (at % 8)) & 1;
        return (extraValues_ >> (at - wholeBits)) & 1;
    }

    std::span<const std::uint8_t> bytes_;
    unsigned extraValues_;
    std::size_t length_;
    std::size_t position_ = 0;
};

// Refused reads of a number or a position leave the position alone; after the others it is
// unspecified, and the script stops.
enum class Outcome { Accepted, Refused, Stop };

// Runs one read on both readers.
Outcome RunStep(const Step& step, MessageBuffer& buffer, ReferenceReader& reference, std::string& kept) {
    const std::size_t before = buffer.ReadPositionBits();
    Outcome outcome = Outcome::Accepted;
    if (IsNumber(step.kind)) {
        const auto expected = reference.Bits(Width(step.kind));
        std::optional<std::uint64_t> actual;
        try {
            actual = ReadNumber(buffer, step.kind);
        } catch (const engine::DecodeError&) {
            fuzz::Check(buffer.ReadPositionBits() == before, "a refused number read leaves the position alone");
        }
        fuzz::Check(actual == expected, "a number reads as its bits, or is refused when it passes the end");
        if (!actual) outcome = Outcome::Refused;
    } else if (step.kind == Read::Position) {
        bool moved = true;
        try {
            buffer.SetReadPositionBits(step.parameter);
        } catch (const engine::ArgumentError&) {
            moved = false;
        }
        fuzz::Check(moved == reference.SetPosition(step.parameter), "a position is accepted up to the length");
        if (!moved) outcome = Outcome::Refused;
    } else {
        std::optional<std::string> actual;
        std::optional<std::string> expected;
        try {
            switch (step.kind) {
                case Read::VarU32: {
                    if (const auto value = reference.VarU32()) expected = std::to_string(*value);
                    actual = std::to_string(buffer.ReadVarU32());
                    break;
                }
                case Read::String:
                    expected = reference.Text();
                    actual = buffer.ReadString();
                    break;
                case Read::StringInto:
                    expected = reference.Text();
                    buffer.ReadString(kept);
                    actual = kept;
                    break;
                default: {
                    const std::size_t count = ByteCount(step);
                    if (const auto bytes = reference.Bytes(count)) expected = std::string(bytes->begin(), bytes->end());
                    if (step.kind == Read::BytesInto) {
                        std::vector<std::uint8_t> out(count);
                        buffer.ReadBytes(out);
                        actual = std::string(out.begin(), out.end());
                    } else {
                        const std::vector<std::uint8_t> bytes = buffer.ReadBytes(count);
                        actual = std::string(bytes.begin(), bytes.end());
                    }
                    break;
                }
            }
        } catch (const engine::DecodeError&) {
        }
        fuzz::Check(actual == expected, "a var-int, text or byte read matches the reference, or both refuse it");
        if (!actual) return Outcome::Stop;
    }
    fuzz::Check(buffer.ReadPositionBits() == reference.Position(), "the read position matches the reference");
    fuzz::Check(buffer.RemainingBits() == reference.Remaining(), "the remaining bits match the reference");
    return outcome;
}

// A seed: the reads, and the message a writer made for them.
class Script {
public:
    Script& Then(Read kind, std::uint8_t parameter = 0) {
        steps_.push_back({kind, parameter});
        return *this;
    }
    MessageBuffer& Message() { return message_; }

    std::vector<std::uint8_t> Bytes() const {
        const std::size_t whole = message_.LengthBits() / 8;
        const unsigned extra = message_.LengthBits() % 8;
        const unsigned values = extra ? message_.Bytes()[whole] : 0;
        std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(steps_.size()), static_cast<std::uint8_t>(extra),
                                        static_cast<std::uint8_t>(values)};
        for (const Step& step : steps_) {
            bytes.push_back(static_cast<std::uint8_t>(step.kind));
            bytes.push_back(step.parameter);
        }
        const auto content = message_.Bytes().first(whole);
        bytes.insert(bytes.end(), content.begin(), content.end());
        return bytes;
    }

private:
    std::vector<Step> steps_;
    MessageBuffer message_;
};

// Unaligned scripts start with one Boolean, so that every value after it straddles bytes.
Script Start(bool unaligned) {
    Script script;
    if (unaligned) {
        script.Message().WriteBool(true);
        script.Then(Read::Bool);
    }
    return script;
}

Script Numbers(bool unaligned) {
    Script script = Start(unaligned);
    MessageBuffer& m = script.Message();
    m.WriteU8(0xa5);
    m.WriteI8(-2);
    m.WriteU16(0xbeef);
    m.WriteI16(-12345);
    m.WriteU32(0xdeadbeef);
    m.WriteI32(-7);
    m.WriteU64(0x0123456789abcdefull);
    m.WriteI64(-1);
    m.WriteF32(3.5f);
    m.WriteF64(-0.1);
    m.WriteBool(false);
    m.WriteBool(true);
    for (Read kind : {Read::U8, Read::I8, Read::U16, Read::I16, Read::U32, Read::I32, Read::U64, Read::I64, Read::F32,
                      Read::F64, Read::Bool, Read::Bool}) {
        script.Then(kind);
    }
    return script;
}

Script VarInts() {
    Script script;
    for (std::uint32_t value : {0u, 1u, 127u, 128u, 16383u, 16384u, 1u << 28, 0xffffffffu}) {
        script.Message().WriteVarU32(value);
        script.Then(Read::VarU32);
    }
    return script;
}

Script Texts(bool unaligned) {
    Script script = Start(unaligned);
    const std::string texts[] = {"", "Hello", "\xe4\xbd\xa0\xe5\xa5\xbd", std::string(300, 'x')};
    for (const std::string& text : texts) {
        script.Message().WriteString(text);
        script.Then(Read::String);
    }
    script.Message().WriteString("kept");
    script.Then(Read::StringInto);
    script.Message().WriteString("a longer text into the same string");
    script.Then(Read::StringInto);
    return script;
}

Script RawBytes(bool unaligned) {
    Script script = Start(unaligned);
    std::vector<std::uint8_t> bytes(40);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 1);
    script.Message().WriteBytes(bytes);
    script.Then(Read::BytesInto, 20).Then(Read::BytesCount, 3).Then(Read::BytesInto, 9).Then(Read::BytesCount, 8);
    return script;
}

Script Positions() {
    Script script;
    script.Message().WriteU32(1);
    script.Message().WriteU16(2);
    script.Message().WriteBool(true);
    script.Then(Read::U32).Then(Read::Position, 0).Then(Read::U32).Then(Read::U16).Then(Read::Bool);
    script.Then(Read::Position, 5).Then(Read::U16).Then(Read::Position, 49).Then(Read::Position, 48).Then(Read::Bool);
    return script;
}

}  // namespace

namespace fuzz {

void WriteSeeds(SeedWriter& seeds) {
    seeds.Add("numbers", Numbers(false).Bytes());
    seeds.Add("numbers-unaligned", Numbers(true).Bytes());
    seeds.Add("varints", VarInts().Bytes());
    seeds.Add("texts", Texts(false).Bytes());
    seeds.Add("texts-unaligned", Texts(true).Bytes());
    seeds.Add("bytes", RawBytes(false).Bytes());
    seeds.Add("bytes-unaligned", RawBytes(true).Bytes());
    seeds.Add("positions", Positions().Bytes());
}

void FuzzOne(std::span<const std::uint8_t> input) {
    if (input.size() < kHeaderSize) return;
    const std::size_t stepCount = std::min<std::size_t>(input[0], (input.size() - kHeaderSize) / 2);
    const unsigned extraBits = input[1] % 8;
    const unsigned extraValues = input[2];
    std::vector<Step> steps;
    for (std::size_t i = 0; i < stepCount; ++i) {
        const std::uint8_t kind = input[kHeaderSize + 2 * i] % static_cast<std::uint8_t>(Read::Count);
        steps.push_back({static_cast<Read>(kind), input[kHeaderSize + 2 * i + 1]});
    }
    const auto content = input.subspan(kHeaderSize + 2 * stepCount);

    MessageBuffer buffer;
    buffer.Assign(content);
    for (unsigned bit = 0; bit < extraBits; ++bit) buffer.WriteBool((extraValues >> bit) & 1);
    ReferenceReader reference(content, extraBits, extraValues);
    Check(buffer.LengthBits() == reference.Length(), "the message holds its bytes and extra bits");

    std::string kept;
    bool allAccepted = !steps.empty();
    for (const Step& step : steps) {
        const Outcome outcome = RunStep(step, buffer, reference, kept);
        if (outcome != Outcome::Accepted) allAccepted = false;
        if (outcome == Outcome::Stop) break;
    }
    // The reader's work is done when a whole script of reads went through.
    if (allAccepted) Reached();
}

}  // namespace fuzz
