/*
 * Pins down the bytes that SaveHelper writes and how it answers damaged files and failing disks.
 * The fixture writes a record into a temporary folder and reads it back, either plain or sealed,
 * with both modes built on the same test key. The layout tests recompute the MAC and the cipher
 * with the engine's own primitives, so an error shared by Save and Load can't hide. The later
 * tests change the stored bytes or make single file steps fail, then look at what Load returns and
 * logs.
 */
#include "services/save/SaveHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "data/documents/Version.h"
#include "engine/crypto/AesCbcCipher.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/HmacSha1.h"
#include "engine/io/PosixFileSystem.h"
#include "services/save/Metadata.h"
#include "tests/services/save/SaveTesting.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Crypto;
using Vantor::Quillan::Metadata;
using Vantor::Quillan::SaveEncryption;
using Vantor::Quillan::SaveHelper;
using Vantor::Quillan::Version;

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
std::string Text(const engine::HmacSha1::Digest& digest) { return {digest.begin(), digest.end()}; }

class SaveHelperTest : public testing::Test {
protected:
    // Uses EXPECT because a fatal ASSERT can't be used in a function that returns a value; a
    // failed save is therefore reported and the test goes on.
    std::filesystem::path Write(const engine::Object& record, const SaveEncryption& encryption,
                                const std::string& name = "Record.json") {
        const std::filesystem::path path = folder / name;
        EXPECT_TRUE(SaveHelper::Save(record, path, encryption, files));
        return path;
    }
    template <class T>
    std::unique_ptr<T> Read(const std::filesystem::path& path, const SaveEncryption& encryption) {
        return SaveHelper::Load<T>(path, encryption, files);
    }

    testsupport::TempFolder folder;
    engine::PosixFileSystem& files = engine::PosixFileSystem::Shared();
    // Captures what the helper logs from here on, including the messages of Write, so a test that
    // counts messages clears it first.
    testsupport::CapturingLogSink log;
    const std::shared_ptr<const SaveEncryption> plain = savetest::TestEncryption(false);
    const std::shared_ptr<const SaveEncryption> sealed = savetest::TestEncryption(true);
    const engine::HmacSha1 hmac{savetest::TestKey()};
};

// The layout stored saves rely on, checked with the primitives directly: the payload, then the
// HMAC-SHA1 of the payload keyed with the AES key; no header.
TEST_F(SaveHelperTest, PlainFileIsTheCompactJsonFollowedByItsMac) {
    Version version;
    version.saveVersion = "1.0.1";
    const std::string file = savetest::FileBytes(Write(version, *plain));
    const std::string json = R"({"saveVersion":"1.0.1"})";
    // The JSON has 23 bytes and an SHA-1 digest 20, so the file has 43. A header or a line break
    // at the end would change the sum.
    ASSERT_EQ(file.size(), json.size() + 20);
    EXPECT_EQ(file.substr(0, json.size()), json);
    EXPECT_EQ(file.substr(json.size()), Text(hmac.Compute(Crypto::Bytes(json))));
}

TEST_F(SaveHelperTest, EncryptedFileIsTheAesCbcOfTheJsonFollowedByItsMac) {
    Metadata metadata;
    metadata.playerDocVersion = 7;
    const std::string file = savetest::FileBytes(Write(metadata, *sealed));
    const std::string json = SaveHelper::ToJson(metadata);
    // The MAC is the last 20 bytes, whatever the length of the payload before it.
    const std::string payload = file.substr(0, file.size() - 20);
    EXPECT_EQ(payload.size() % 16, 0u);
    // Filling up to whole 16-byte blocks changes the length, so equal sizes would mean that the
    // JSON was stored as it is.
    EXPECT_NE(payload.size(), json.size());
    // The MAC covers the encrypted bytes, not the JSON, so a reader can check it before
    // decrypting.
    EXPECT_EQ(file.substr(payload.size()), Text(hmac.Compute(Crypto::Bytes(payload))));
    const engine::AesCbcCipher cipher(savetest::TestKey(), savetest::TestIv());
    EXPECT_EQ(Text(cipher.Decrypt(Crypto::Bytes(payload))), json);

    // The vector is fixed: the same record seals to the same bytes.
    EXPECT_EQ(savetest::FileBytes(Write(metadata, *sealed, "Again.json")), file);
    EXPECT_EQ(Read<Metadata>(folder / "Again.json", *sealed)->playerDocVersion, 7);
}

TEST_F(SaveHelperTest, ADamagedFileFailsWithTheMessageOfItsKind) {
    Version version;
    version.saveVersion = "1.0.1";
    struct Case {
        const char* name;
        bool encrypted;
        std::function<std::string(std::string)> damage;
        const char* message;
    };
    // The remainder keeps the position inside the file, and flipping the lowest bit is sure to
    // change the byte. For instance, flip(3) on the plain file turns the "a" of "saveVersion" into
    // a backquote.
    const auto flip = [](size_t at) {
        return [at](std::string bytes) {
            bytes[at % bytes.size()] ^= 0x01;
            return bytes;
        };
    };
    // Ignores the bytes on disk and seals the same record in the mode named by the flag. The flag
    // is captured by copy because it is a parameter that no longer exists when the inner function
    // runs.
    const auto sealedWithOtherMode = [&](bool encryptedAsWritten) {
        return [&, encryptedAsWritten](std::string) {
            return SaveHelper::Seal(SaveHelper::ToJson(version), encryptedAsWritten ? *sealed : *plain);
        };
    };
    // A changed byte fails the MAC check, while 19 bytes can't even hold a MAC. With the modes
    // swapped the MAC still matches, as both use one key, and the payload is what fails: cipher
    // bytes are no JSON, and 23 bytes of JSON are no whole number of AES blocks.
    const Case cases[] = {
        {"one changed text byte", false, flip(3), "verification failed"},
        {"one changed cipher byte", true, flip(5), "verification failed"},
        {"one changed MAC byte", true,
         [](std::string bytes) {
             bytes.back() ^= 0x01;
             return bytes;
         },
         "verification failed"},
        {"no bytes", false, [](std::string) { return std::string(); }, "corrupted"},
        {"19 bytes", true, [](std::string bytes) { return bytes.substr(0, 19); }, "corrupted"},
        {"written encrypted, read plain", false, sealedWithOtherMode(true), "corrupted"},
        {"written plain, read encrypted", true, sealedWithOtherMode(false), "corrupted"},
    };
    for (const Case& c : cases) {
        const SaveEncryption& encryption = c.encrypted ? *sealed : *plain;
        // Writes a whole file again for every case, so no damage carries over from the one before.
        const std::filesystem::path path = Write(version, encryption);
        folder.WriteFile("Record.json", c.damage(savetest::FileBytes(path)));
        // Drops what the write logged, leaving only the messages of the read.
        log.Clear();
        EXPECT_EQ(Read<Version>(path, encryption), nullptr) << c.name;
        EXPECT_EQ(log.Count("File " + path.string() + " " + c.message), 1u) << c.name;
    }
}

TEST_F(SaveHelperTest, AFailedWriteLeavesThePreviousFileWhole) {
    testsupport::FaultyFileSystem faulty;
    Version version;
    version.saveVersion = "1.0.0";
    const std::filesystem::path path = Write(version, *sealed);
    version.saveVersion = "1.0.1";
    for (const engine::FileStep step : {engine::FileStep::Open, engine::FileStep::Write, engine::FileStep::Flush,
                                        engine::FileStep::Rename}) {
        // Clears the failure of the previous round, so that exactly one step fails in each.
        faulty.Clear();
        faulty.Fail(step);
        EXPECT_FALSE(SaveHelper::Save(version, path, *sealed, faulty)) << engine::ToString(step);
        // Read through the real file system, so the result shows what is on disk, not what the
        // failing one would report.
        EXPECT_EQ(Read<Version>(path, *sealed)->saveVersion, "1.0.0") << engine::ToString(step);
    }
    // Checked after all four failures: none of them may leave its temporary file behind.
    EXPECT_TRUE(faulty.TemporariesOf(path).empty());
}

}  // namespace
