#include "framework/messages/MessageCodec.h"

#include <gtest/gtest.h>
#include <lz4.h>

#include <random>

#include "engine/core/Error.h"
#include "engine/crypto/Crypto.h"
#include "tests/support/Hex.h"

using testsupport::FromHex;
using testsupport::ToHex;
using Vantor::ControlFlag;
using Vantor::MessageBuffer;
using Vantor::MessageCodec;
using Vantor::Xtea;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Compressible(std::size_t size) {
    static const std::string text = "{\"ItemID\":1204,\"Count\":3,\"State\":\"Unlocked\"} ";
    Bytes bytes;
    bytes.reserve(size);
    while (bytes.size() < size) bytes.push_back(static_cast<std::uint8_t>(text[bytes.size() % text.size()]));
    return bytes;
}

Bytes Random(std::size_t size, unsigned seed = 7) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    return bytes;
}

MessageBuffer Message(const Bytes& bytes) {
    MessageBuffer message;
    message.Assign(bytes);
    return message;
}

Bytes Content(const MessageBuffer& message) {
    return {message.Bytes().begin(), message.Bytes().end()};
}

// The control byte at the end of an encoded message, or -1 for an empty one.
int TrailingFlag(const MessageBuffer& message) {
    const Bytes bytes = Content(message);
    return bytes.empty() ? -1 : bytes.back();
}

// The class-wide settings are global; every test starts from the defaults and leaves them so.
class MessageCodecTest : public testing::Test {
protected:
    void SetUp() override { Restore(); }
    void TearDown() override { Restore(); }
    static void Restore() {
        MessageCodec::SetPublicKey(MessageCodec::DefaultPublicKey);
        MessageCodec::SetEnableCompression(true);
        MessageCodec::SetEnableEncryption(true);
    }
    static void Configure(bool compression, bool encryption) {
        MessageCodec::SetEnableCompression(compression);
        MessageCodec::SetEnableEncryption(encryption);
    }

    Bytes RoundTrip(const Bytes& body) {
        MessageBuffer message = Message(body);
        codec.EncodeMessage(message);
        codec.DecodeMessage(message);
        EXPECT_EQ(message.ReadPositionBits(), 0u);
        EXPECT_EQ(codec.DecodedFlag(), codec.EncodedFlag());
        return Content(message);
    }

    void ExpectDecodeError(const Bytes& wire, const char* why) {
        MessageBuffer message = Message(wire);
        EXPECT_THROW(codec.DecodeMessage(message), engine::DecodeError) << why;
    }

    MessageCodec codec;
};

}  // namespace

TEST_F(MessageCodecTest, EveryFlagCombinationRoundTrips) {
    struct Setting {
        bool compression;
        bool encryption;
    };
    for (const Setting setting :
         {Setting{false, false}, Setting{true, false}, Setting{false, true}, Setting{true, true}}) {
        Configure(setting.compression, setting.encryption);
        for (const std::size_t size : {0u, 1u, 3u, 4u, 7u, 8u, 100u, 5000u}) {
            for (const Bytes& body : {Compressible(size), Random(size)}) {
                SCOPED_TRACE(testing::Message() << "compression " << setting.compression << ", encryption "
                                                << setting.encryption << ", " << size << " bytes");
                EXPECT_EQ(RoundTrip(body), body);
                EXPECT_EQ(HasFlag(codec.EncodedFlag(), ControlFlag::Encryption), setting.encryption);
                if (!setting.compression) {
                    EXPECT_FALSE(HasFlag(codec.EncodedFlag(), ControlFlag::Compression));
                }
            }
        }
    }
}

TEST_F(MessageCodecTest, ShortBodiesNeverStayCompressed) {
    for (std::size_t size = 0; size <= 3; ++size) {
        MessageBuffer message = Message(Compressible(size));
        codec.EncodeMessage(message);
        EXPECT_EQ(codec.EncodedFlag(), ControlFlag::Encryption) << size << " bytes";
    }
}

TEST_F(MessageCodecTest, IncompressibleBodyTravelsPlainAndEncrypted) {
    MessageBuffer message = Message(Random(1000));
    codec.EncodeMessage(message);
    EXPECT_EQ(TrailingFlag(message), 2);
    EXPECT_EQ(codec.EncodedFlag(), ControlFlag::Encryption);
}

TEST_F(MessageCodecTest, CompressibleBodyTravelsCompressedAndComesBackIdentical) {
    const Bytes body = Compressible(1000);
    MessageBuffer message = Message(body);
    codec.EncodeMessage(message);
    EXPECT_EQ(TrailingFlag(message), 3);
    EXPECT_LT(message.LengthBytes(), body.size() / 4);
    codec.DecodeMessage(message);
    EXPECT_EQ(Content(message), body);
    EXPECT_EQ(codec.DecodedFlag(), ControlFlag::Compression | ControlFlag::Encryption);
}

TEST_F(MessageCodecTest, ControlByteZeroOnlyShortensTheMessage) {
    MessageBuffer message = Message(FromHex("0a0b0c00"));
    codec.DecodeMessage(message);
    EXPECT_EQ(ToHex(message.Bytes()), "0a0b0c");
    EXPECT_EQ(codec.DecodedFlag(), ControlFlag::None);

    Configure(false, false);
    MessageBuffer sixteenBits;
    sixteenBits.WriteU16(0x1234);
    codec.EncodeMessage(sixteenBits);
    EXPECT_EQ(ToHex(sixteenBits.Bytes()), "341200");
}

// A reader written against the documented wire form, with LZ4 and XTEA called directly, must see
// the body: this is what a peer relies on.
TEST_F(MessageCodecTest, WireFormIsTheDocumentedOne) {
    const Bytes body = Compressible(3000);
    MessageBuffer message = Message(body);
    codec.EncodeMessage(message);
    Bytes wire = Content(message);
    ASSERT_EQ(wire.back(), 3);
    wire.pop_back();
    ASSERT_EQ(wire.size() % 8, 0u);

    const auto key = engine::Crypto::Md5(engine::Crypto::Bytes("Plumtea"));
    Xtea(std::span<const std::uint8_t, Xtea::KeySize>(key)).DecryptBlocks(wire);
    const std::size_t plain = wire[wire.size() - 4] | wire[wire.size() - 3] << 8 | wire[wire.size() - 2] << 16 |
                              std::size_t{wire[wire.size() - 1]} << 24;
    ASSERT_LE(plain + 4, wire.size());
    EXPECT_LT(wire.size() - 4 - plain, 8u);
    for (std::size_t i = plain; i < wire.size() - 4; ++i) EXPECT_EQ(wire[i], 0) << "filler byte " << i;

    ASSERT_EQ(wire[0] | wire[1] << 8, 3000);
    Bytes decoded(3000);
    ASSERT_EQ(LZ4_decompress_safe(reinterpret_cast<const char*>(wire.data() + 2),
                                  reinterpret_cast<char*>(decoded.data()), static_cast<int>(plain - 2), 3000),
              3000);
    EXPECT_EQ(decoded, body);
}

TEST_F(MessageCodecTest, ScratchBufferGrowsOnceAndIsReused) {
    EXPECT_EQ(codec.CompressedBufferSize(), 0u);
    MessageBuffer first = Message(Random(5000));
    codec.EncodeMessage(first);
    EXPECT_EQ(codec.CompressedBufferSize(), 5000u);
    MessageBuffer later = Message(Random(100));
    codec.EncodeMessage(later);
    EXPECT_EQ(codec.CompressedBufferSize(), 5000u);

    MessageCodec fresh;
    MessageBuffer small = Message(Random(100));
    fresh.EncodeMessage(small);
    EXPECT_EQ(fresh.CompressedBufferSize(), MessageCodec::DataBufferSize);
}

TEST_F(MessageCodecTest, EnsureBufferSizeFollowsTheGrowthRule) {
    struct Case {
        std::size_t start;
        std::size_t needed;
        std::size_t expected;
    };
    const Case cases[] = {{0, 100, 4096}, {0, 5000, 5000}, {4096, 5000, 5000}, {5000, 100, 5000}, {10, 20, 20}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> buffer(c.start, 0xab);
        MessageCodec::EnsureBufferSize(buffer, c.needed);
        EXPECT_EQ(buffer.size(), c.expected) << c.start << " -> " << c.needed;
        if (c.start > 0) {
            EXPECT_EQ(buffer[c.start - 1], 0xab) << "content is kept";
        }
    }
}

// The length header holds 16 bits: larger bodies must go uncompressed rather than be cut.
TEST_F(MessageCodecTest, BodiesOf64KiBOrMoreTravelUncompressed) {
    for (const std::size_t size : {65535u, 65536u, 70000u}) {
        const Bytes body = Compressible(size);
        EXPECT_EQ(RoundTrip(body), body) << size;
        EXPECT_EQ(HasFlag(codec.EncodedFlag(), ControlFlag::Compression), size < 65536) << size;
    }
}

TEST_F(MessageCodecTest, MalformedMessagesAreDecodeErrors) {
    Configure(true, false);
    MessageBuffer compressed = Message(Compressible(500));
    codec.EncodeMessage(compressed);
    ASSERT_EQ(codec.EncodedFlag(), ControlFlag::Compression);
    Bytes corruptBlock = Content(compressed);
    for (std::size_t i = 3; i + 1 < corruptBlock.size(); ++i) corruptBlock[i] ^= 0x55;
    Bytes wrongLength = Content(compressed);
    wrongLength[0] ^= 1;
    Bytes truncatedBlock = Content(compressed);
    truncatedBlock.erase(truncatedBlock.end() - 10, truncatedBlock.end() - 1);

    ExpectDecodeError({}, "empty");
    ExpectDecodeError({0x01}, "compressed, no header");
    ExpectDecodeError({0x41, 0x01}, "compressed, one header byte");
    ExpectDecodeError({0x61, 0x62, 0x04}, "unknown flag bit");
    ExpectDecodeError({0x61, 0x62, 0xff}, "all flag bits");
    ExpectDecodeError({0x10, 0x00, 0xff, 0xff, 0xff, 0x01}, "garbage LZ4 block");
    ExpectDecodeError(corruptBlock, "corrupt LZ4 block");
    ExpectDecodeError(wrongLength, "announced length off by one");
    ExpectDecodeError(truncatedBlock, "truncated LZ4 block");
    ExpectDecodeError({0x61, 0x62, 0x63, 0x02}, "encrypted, not whole blocks");
    ExpectDecodeError({0x02}, "encrypted, nothing");
}

TEST_F(MessageCodecTest, WrongKeyIsADecodeError) {
    MessageCodec otherKey;
    otherKey.SetEncryptionKey("Another");
    for (const std::size_t size : {0u, 1u, 5u, 100u, 1000u}) {
        for (const Bytes& body : {Compressible(size), Random(size, 11)}) {
            MessageBuffer message = Message(body);
            codec.EncodeMessage(message);
            EXPECT_THROW(otherKey.DecodeMessage(message), engine::DecodeError) << size << " bytes";
        }
    }
}

TEST_F(MessageCodecTest, KeyPhraseIsAClassWideSetting) {
    EXPECT_EQ(MessageCodec::PublicKey(), "Plumtea");
    MessageCodec::SetPublicKey("Configured");
    MessageCodec configured;
    MessageBuffer message = Message(Compressible(200));
    configured.EncodeMessage(message);
    MessageBuffer copy = message;
    EXPECT_THROW(codec.DecodeMessage(copy), engine::DecodeError) << "a codec made before keeps its key";
    MessageCodec alsoConfigured;
    alsoConfigured.DecodeMessage(message);
    EXPECT_EQ(Content(message), Compressible(200));
}

// Random wire bytes with each control byte: decoding either succeeds or throws DecodeError, and
// never reads outside its buffers (run under AddressSanitizer).
TEST_F(MessageCodecTest, GarbageNeverReadsOutOfBounds) {
    std::mt19937 random(99);
    for (int round = 0; round < 4000; ++round) {
        Bytes wire = Random(random() % 80, static_cast<unsigned>(round));
        wire.push_back(static_cast<std::uint8_t>(round % 4));
        if (round % 8 < 2 && wire.size() >= 3) {
            wire[0] = static_cast<std::uint8_t>(random());  // small announced lengths, so LZ4 gets tried
            wire[1] = 0;
        }
        MessageBuffer message = Message(wire);
        try {
            codec.DecodeMessage(message);
        } catch (const engine::DecodeError&) {
        }
    }
}
