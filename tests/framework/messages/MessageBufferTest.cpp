#include "framework/messages/MessageBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include "engine/core/Error.h"
#include "tests/support/Hex.h"

using testsupport::FromHex;
using testsupport::ToHex;
using Vantor::MessageBuffer;

namespace {

std::string Hex(const MessageBuffer& buffer) {
    return ToHex(buffer.Bytes());
}

struct PrimitiveCase {
    const char* name;
    unsigned bits;
    std::function<void(MessageBuffer&)> write;
    std::function<void(MessageBuffer&)> readAndCheck;
};

// Values with the top and bottom bits set, so a shifted or truncated field shows.
const std::vector<PrimitiveCase>& PrimitiveCases() {
    static const std::vector<PrimitiveCase> cases = {
        {"bool true", 1, [](auto& b) { b.WriteBool(true); }, [](auto& b) { EXPECT_TRUE(b.ReadBool()); }},
        {"bool false", 1, [](auto& b) { b.WriteBool(false); }, [](auto& b) { EXPECT_FALSE(b.ReadBool()); }},
        {"u8", 8, [](auto& b) { b.WriteU8(0x81); }, [](auto& b) { EXPECT_EQ(b.ReadU8(), 0x81); }},
        {"i8", 8, [](auto& b) { b.WriteI8(-128); }, [](auto& b) { EXPECT_EQ(b.ReadI8(), -128); }},
        {"u16", 16, [](auto& b) { b.WriteU16(0x8001); }, [](auto& b) { EXPECT_EQ(b.ReadU16(), 0x8001); }},
        {"i16", 16, [](auto& b) { b.WriteI16(-2); }, [](auto& b) { EXPECT_EQ(b.ReadI16(), -2); }},
        {"u32", 32, [](auto& b) { b.WriteU32(0x80000001u); }, [](auto& b) { EXPECT_EQ(b.ReadU32(), 0x80000001u); }},
        {"i32", 32, [](auto& b) { b.WriteI32(std::numeric_limits<std::int32_t>::min()); },
         [](auto& b) { EXPECT_EQ(b.ReadI32(), std::numeric_limits<std::int32_t>::min()); }},
        {"u64", 64, [](auto& b) { b.WriteU64(0x8123456789abcdefull); },
         [](auto& b) { EXPECT_EQ(b.ReadU64(), 0x8123456789abcdefull); }},
        {"i64", 64, [](auto& b) { b.WriteI64(-0x123456789abcdefll); },
         [](auto& b) { EXPECT_EQ(b.ReadI64(), -0x123456789abcdefll); }},
        {"f32", 32, [](auto& b) { b.WriteF32(-1.5e-39f); },  // a subnormal with the sign bit
         [](auto& b) { EXPECT_EQ(b.ReadF32(), -1.5e-39f); }},
        {"f32 NaN", 32, [](auto& b) { b.WriteF32(std::numeric_limits<float>::quiet_NaN()); },
         [](auto& b) { EXPECT_TRUE(std::isnan(b.ReadF32())); }},
        {"f64", 64, [](auto& b) { b.WriteF64(-3.141592653589793); },
         [](auto& b) { EXPECT_EQ(b.ReadF64(), -3.141592653589793); }},
        {"var-int", 40, [](auto& b) { b.WriteVarU32(0xffffffffu); },
         [](auto& b) { EXPECT_EQ(b.ReadVarU32(), 0xffffffffu); }},
        {"text", 8 + 6 * 8, [](auto& b) { b.WriteString("h\xc3\xa9llo"); },
         [](auto& b) { EXPECT_EQ(b.ReadString(), "h\xc3\xa9llo"); }},
        {"bytes", 9 * 8, [](auto& b) { b.WriteBytes(FromHex("ff0102030405060780")); },
         [](auto& b) { EXPECT_EQ(ToHex(b.ReadBytes(9)), "ff0102030405060780"); }},
    };
    return cases;
}

}  // namespace

// Every primitive after 0 to 9 leading bits, followed by a set bit, so both neighbours are checked.
TEST(MessageBuffer, EveryPrimitiveRoundTripsAtEveryBitOffset) {
    for (const PrimitiveCase& c : PrimitiveCases()) {
        for (unsigned offset = 0; offset <= 9; ++offset) {
            SCOPED_TRACE(std::string(c.name) + " at bit " + std::to_string(offset));
            MessageBuffer buffer;
            for (unsigned i = 0; i < offset; ++i) buffer.WriteBool(i % 2 == 0);
            c.write(buffer);
            buffer.WriteBool(true);
            ASSERT_EQ(buffer.LengthBits(), offset + c.bits + 1);
            EXPECT_EQ(buffer.LengthBytes(), (offset + c.bits + 1 + 7) / 8);
            for (unsigned i = 0; i < offset; ++i) EXPECT_EQ(buffer.ReadBool(), i % 2 == 0);
            c.readAndCheck(buffer);
            EXPECT_TRUE(buffer.ReadBool());
            EXPECT_EQ(buffer.RemainingBits(), 0u);
        }
    }
}

// The exact wire bits: least significant first, unaligned, IEEE-754, padding bits zero.
TEST(MessageBuffer, WritesTheDocumentedBitLayout) {
    struct Case {
        const char* name;
        std::function<void(MessageBuffer&)> write;
        const char* hex;
    };
    const Case cases[] = {
        {"u16 little-endian", [](auto& b) { b.WriteU16(0x1234); }, "3412"},
        {"bool then u8",
         [](auto& b) {
             b.WriteBool(true);
             b.WriteU8(0xff);
         },
         "ff01"},
        {"three bools",
         [](auto& b) {
             b.WriteBool(true);
             b.WriteBool(false);
             b.WriteBool(true);
         },
         "05"},
        {"i32 -1 after a bit",
         [](auto& b) {
             b.WriteBool(false);
             b.WriteI32(-1);
         },
         "feffffff01"},
        {"f32 1.0", [](auto& b) { b.WriteF32(1.0f); }, "0000803f"},
        {"f64 -2.0", [](auto& b) { b.WriteF64(-2.0); }, "00000000000000c0"},
        {"null text", [](auto& b) { b.WriteString(static_cast<const char*>(nullptr)); }, "00"},
        {"empty text", [](auto& b) { b.WriteString(""); }, "00"},
        {"UTF-8 text", [](auto& b) { b.WriteString("\xe4\xbd\xa0"); }, "03e4bda0"},
    };
    for (const Case& c : cases) {
        MessageBuffer buffer;
        c.write(buffer);
        EXPECT_EQ(Hex(buffer), c.hex) << c.name;
    }
}

TEST(MessageBuffer, VarIntEdgeValues) {
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0, "00"},     {1, "01"},       {127, "7f"},       {128, "8001"},
        {300, "ac02"}, {16383, "ff7f"}, {16384, "808001"}, {0xffffffffu, "ffffffff0f"},
    };
    for (const auto& [value, hex] : cases) {
        MessageBuffer buffer;
        buffer.WriteVarU32(value);
        EXPECT_EQ(Hex(buffer), hex) << value;
        EXPECT_EQ(buffer.ReadVarU32(), value);
    }
}

TEST(MessageBuffer, NullAndEmptyTextReadBackEmpty) {
    MessageBuffer buffer;
    buffer.WriteString(static_cast<const char*>(nullptr));
    buffer.WriteString(std::string_view());
    buffer.WriteString("\xe4\xbd\xa0\xe5\xa5\xbd, Quillan");
    EXPECT_EQ(buffer.ReadString(), "");
    EXPECT_EQ(buffer.ReadString(), "");
    std::string reused = "some earlier, longer content";
    buffer.ReadString(reused);
    EXPECT_EQ(reused, "\xe4\xbd\xa0\xe5\xa5\xbd, Quillan");
}

TEST(MessageBuffer, OverwritingInsideKeepsTheNeighbouringBits) {
    MessageBuffer buffer;
    buffer.WriteU8(0xff);
    buffer.WriteU16(0);  // placeholder, patched below
    buffer.WriteU8(0xff);
    buffer.SetWritePositionBits(5);
    buffer.WriteU16(0xabcd);
    EXPECT_EQ(buffer.LengthBits(), 32u);
    EXPECT_EQ(buffer.WritePositionBits(), 21u);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(buffer.ReadBool());
    EXPECT_EQ(buffer.ReadU16(), 0xabcd);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(buffer.ReadBool());
    EXPECT_EQ(buffer.ReadU8(), 0xff);
}

TEST(MessageBuffer, PositionsCannotPassTheEnd) {
    MessageBuffer buffer;
    buffer.WriteU16(7);
    EXPECT_THROW(buffer.SetReadPositionBits(17), engine::ArgumentError);
    EXPECT_THROW(buffer.SetWritePositionBits(17), engine::ArgumentError);
    buffer.SetReadPositionBits(16);
    EXPECT_EQ(buffer.RemainingBits(), 0u);
    buffer.SetReadPositionBits(0);
    EXPECT_EQ(buffer.ReadU16(), 7);
}

TEST(MessageBuffer, ClearAssignAndResizeReplaceTheContent) {
    MessageBuffer buffer;
    buffer.WriteU64(~0ull);
    buffer.WriteU64(~0ull);
    const std::size_t capacity = buffer.CapacityBytes();
    buffer.Clear();
    EXPECT_EQ(buffer.LengthBits(), 0u);
    EXPECT_EQ(buffer.CapacityBytes(), capacity);
    // Storage that held ones must not leak into what is written next.
    buffer.WriteBool(true);
    EXPECT_EQ(Hex(buffer), "01");

    buffer.Assign(FromHex("0a0b0c"));
    EXPECT_EQ(buffer.LengthBits(), 24u);
    EXPECT_EQ(buffer.ReadPositionBits(), 0u);
    EXPECT_EQ(buffer.WritePositionBits(), 24u);
    EXPECT_EQ(buffer.ReadU8(), 0x0a);

    buffer.ResizeBytes(5);
    EXPECT_EQ(Hex(buffer), "0a0b0c0000");
    EXPECT_EQ(buffer.ReadPositionBits(), 8u);
    buffer.ResizeBytes(0);
    EXPECT_EQ(buffer.ReadPositionBits(), 0u);
    buffer.ResizeBytes(2);
    EXPECT_EQ(Hex(buffer), "0000") << "regrown bytes are zero, not the old content";
}

TEST(MessageBuffer, GrowsAcrossManyWrites) {
    MessageBuffer buffer;
    for (std::uint32_t i = 0; i < 10000; ++i) {
        buffer.WriteBool(i % 3 == 0);
        buffer.WriteU32(i * 2654435761u);
    }
    for (std::uint32_t i = 0; i < 10000; ++i) {
        ASSERT_EQ(buffer.ReadBool(), i % 3 == 0);
        ASSERT_EQ(buffer.ReadU32(), i * 2654435761u);
    }
}

TEST(MessageBuffer, ReadingPastTheEndIsADecodeError) {
    MessageBuffer empty;
    EXPECT_THROW(empty.ReadBool(), engine::DecodeError);
    EXPECT_THROW(empty.ReadString(), engine::DecodeError);
    EXPECT_NO_THROW(empty.ReadBytes(0));

    MessageBuffer sevenBits;
    for (int i = 0; i < 7; ++i) sevenBits.WriteBool(true);
    EXPECT_THROW(sevenBits.ReadU8(), engine::DecodeError);
    EXPECT_EQ(sevenBits.ReadPositionBits(), 0u) << "a refused read consumes nothing";
}

TEST(MessageBuffer, MalformedCountsAndVarIntsAreDecodeErrors) {
    const std::pair<const char*, const char*> cases[] = {
        {"var-int of 6 bytes", "ffffffffff01"},
        {"var-int above 2^32-1", "ffffffff1f"},
        {"var-int cut short", "80"},
        {"text longer than the rest", "05616263"},
        {"text length near 4 GiB", "ffffffff0f61"},
    };
    for (const auto& [name, hex] : cases) {
        MessageBuffer buffer;
        buffer.Assign(FromHex(hex));
        EXPECT_THROW(buffer.ReadString(), engine::DecodeError) << name;
    }
    MessageBuffer buffer;
    buffer.Assign(FromHex("010203"));
    EXPECT_THROW(buffer.ReadBytes(4), engine::DecodeError);
    EXPECT_THROW(buffer.ReadBytes(std::numeric_limits<std::size_t>::max()), engine::DecodeError);
    EXPECT_EQ(ToHex(buffer.ReadBytes(3)), "010203");
}

namespace {

// A message that uses every kind of value and ends on a byte boundary, so losing any byte of it
// must make some read run out.
void WriteSample(MessageBuffer& buffer) {
    buffer.WriteU16(10033);
    buffer.WriteBool(true);
    buffer.WriteI32(-42);
    buffer.WriteString("\xe4\xbd\xa0\xe5\xa5\xbd, world");
    buffer.WriteF64(0.25);
    buffer.WriteVarU32(70000);
    buffer.WriteBytes(FromHex("deadbeef"));
    buffer.WriteI64(-1);
    buffer.WriteF32(2.5f);
    buffer.WriteBool(false);
    buffer.WriteU8(7);
    buffer.WriteU8(0);
    buffer.WriteString("end");
    while (buffer.LengthBits() % 8 != 0) buffer.WriteBool(false);
}

void ReadSample(MessageBuffer& buffer) {
    buffer.ReadU16();
    buffer.ReadBool();
    buffer.ReadI32();
    buffer.ReadString();
    buffer.ReadF64();
    buffer.ReadVarU32();
    buffer.ReadBytes(4);
    buffer.ReadI64();
    buffer.ReadF32();
    buffer.ReadBool();
    buffer.ReadU8();
    buffer.ReadU8();
    buffer.ReadString();
    while (buffer.RemainingBits() > 0) buffer.ReadBool();
}

}  // namespace

TEST(MessageBuffer, EveryTruncationOfAMessageIsADecodeError) {
    MessageBuffer full;
    WriteSample(full);
    const std::vector<std::uint8_t> bytes(full.Bytes().begin(), full.Bytes().end());
    ReadSample(full);  // the whole message reads cleanly
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        MessageBuffer cut;
        cut.Assign(std::span(bytes).first(length));
        EXPECT_THROW(ReadSample(cut), engine::DecodeError) << "cut to " << length << " bytes";
    }
}

// Random bytes read as the sample message: each read either succeeds or throws DecodeError, and
// nothing is read outside the buffer (run under AddressSanitizer).
TEST(MessageBuffer, GarbageNeverReadsOutOfBounds) {
    std::mt19937 random(20240601);
    std::vector<std::uint8_t> bytes;
    MessageBuffer buffer;
    for (int round = 0; round < 3000; ++round) {
        bytes.resize(random() % 64);
        for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
        buffer.Assign(bytes);
        buffer.SetReadPositionBits(bytes.empty() ? 0 : random() % (bytes.size() * 8));
        try {
            ReadSample(buffer);
        } catch (const engine::DecodeError&) {
        }
        EXPECT_LE(buffer.ReadPositionBits(), buffer.LengthBits());
    }
}
