#include "services/startup/VerifyGameDoc.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/documents/Version.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/loop/Runtime.h"
#include "framework/screens/MessageBoxHook.h"
#include "services/save/EncryptionService.h"
#include "services/save/SaveHelper.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TempFolder.h"

namespace {

using Vantor::MessageBoxHook;
using Vantor::MessageBoxResult;
using namespace Vantor::Quillan;

constexpr double kFrame = 1.0 / 60;

// The key material of the save files, on an object of the runtime.
EncryptionService& Keys(engine::Runtime& runtime) {
    auto& keys = runtime.CreateObject("EncryptionService").Attach<EncryptionService>();
    keys.password = "Version-password-1";
    keys.passwordSalt = "Version-salt-2";
    keys.ivPassword = "Version-password-3";
    keys.ivSalt = "Version-salt-4";
    EXPECT_TRUE(keys.Derive());
    return keys;
}

class VerifyGameDocTest : public testing::Test {
protected:
    VerifyGameDocTest() {
        engine::DataFolder::SetPath(data.Path());
        task.messageBoxName = "ErrorBox";
    }
    ~VerifyGameDocTest() override { engine::DataFolder::ResetPath(); }

    void WriteVersion(const std::string& saveVersion) const {
        Version version;
        version.saveVersion = saveVersion;
        ASSERT_TRUE(SaveHelper::Save(version, data / "Version.json", *keys.Encryption(), engine::PosixFileSystem::Shared()));
    }

    testsupport::TempFolder data;
    engine::Runtime runtime{19};
    EncryptionService& keys = Keys(runtime);
    VerifyGameDoc& task = runtime.CreateObject("VerifyGameDoc").Attach<VerifyGameDoc>();
};

// The save's version against the game's 1.0.1, number by number whatever the locale.
TEST(VerifyGameDocVersionTest, DottedNumbersCompareNumberByNumber) {
    struct Case {
        const char* version;
        bool opens;
    };
    const Case cases[] = {
        {"1.0.1", true},  {"1.0.0", true},    {"0.9", true},     {"1.0", true},      {"1.0.01", true},
        {"1.0.1.0", true}, {"", true},        {"1.0.2", false},  {"1.0.10", false},  {"1.0.9", false},
        {"1.1", false},   {"2", false},       {"1.0.1.1", false}, {"10.0.0", false}, {"abc", false},
        {"1.0.x", false}, {"1..1", false},    {"1.0.", false},   {".1", false},      {" 1.0.1", false},
        {"-1.0.0", false}, {"99999999999999999999999.0", false},
    };
    for (const Case& c : cases) EXPECT_EQ(VerifyGameDoc::CanOpen(c.version), c.opens) << '"' << c.version << '"';
}

TEST_F(VerifyGameDocTest, ASaveThisGameCanOpenPassesAtOnce) {
    const std::optional<std::string> versions[] = {std::nullopt, "1.0.1", "1.0.0", ""};
    for (const auto& version : versions) {
        VerifyGameDoc& check = runtime.CreateObject("Check").Attach<VerifyGameDoc>();
        std::filesystem::remove(data / "Version.json");
        if (version) WriteVersion(*version);
        const testsupport::CapturingLogSink log;
        check.StartTask();
        EXPECT_TRUE(check.IsDone()) << version.value_or("no file");
        EXPECT_EQ(check.Progress(), 1.0f);
        EXPECT_EQ(log.Count("Invalid save version"), 0u);
    }
}

// A file that does not read says nothing about the save's version; the save service handles it.
TEST_F(VerifyGameDocTest, AnUnreadableVersionFilePasses) {
    data.WriteFile("Version.json", "not a sealed file");
    task.StartTask();
    EXPECT_TRUE(task.IsDone());
}

TEST_F(VerifyGameDocTest, ANewerSaveIsRefusedAndItsFilesAreLeftAlone) {
    for (const char* version : {"1.0.2", "1.0.10", "1.0.9", "abc"}) {
        testsupport::MessageBoxRecorder boxes;
        const MessageBoxHook::Scoped installed(boxes);
        WriteVersion(version);
        const std::string before = data.ReadFile("Version.json");
        VerifyGameDoc& check = runtime.CreateObject("Check").Attach<VerifyGameDoc>();
        check.messageBoxName = "ErrorBox";
        const testsupport::CapturingLogSink log;

        check.StartTask();
        for (int frame = 0; frame < 3; ++frame) runtime.RunFrame(kFrame);
        EXPECT_FALSE(check.IsDone()) << version;
        EXPECT_EQ(check.Progress(), 0.0f);
        EXPECT_EQ(log.Count(std::string("Invalid save version ") + version + ", path = " + (data / "Version.json").string()),
                  1u);
        EXPECT_EQ(boxes.opened, std::vector<std::string>{"ErrorBox: 版本错误 / 游戏低版本不能使用高版本存档！ / 确定"});
        EXPECT_FALSE(runtime.HasQuit());
        EXPECT_EQ(data.ReadFile("Version.json"), before);
        EXPECT_FALSE(std::filesystem::exists(data / "_Version.json"));
    }
}

TEST_F(VerifyGameDocTest, ConfirmingTheRefusalQuitsAndEitherAnswerClosesTheBox) {
    WriteVersion("1.0.2");
    for (const MessageBoxResult answer : {MessageBoxResult::No, MessageBoxResult::Yes}) {
        testsupport::MessageBoxRecorder boxes;
        const MessageBoxHook::Scoped installed(boxes);
        engine::Runtime own(23);
        Keys(own);
        VerifyGameDoc& check = own.CreateObject("Check").Attach<VerifyGameDoc>();
        check.messageBoxName = "ErrorBox";
        check.StartTask();
        ASSERT_TRUE(boxes.answer);

        boxes.answer(answer);
        EXPECT_EQ(boxes.closed, std::vector<std::string>{"ErrorBox with its callback"});
        own.RunFrame(kFrame);
        EXPECT_EQ(own.HasQuit(), answer == MessageBoxResult::Yes);
        EXPECT_FALSE(check.IsDone());
    }
}

TEST_F(VerifyGameDocTest, WithNoBoxToShowTheRefusalTheGameQuits) {
    WriteVersion("1.0.2");
    const std::string before = data.ReadFile("Version.json");
    const testsupport::CapturingLogSink log;
    task.StartTask();
    runtime.RunFrame(kFrame);
    EXPECT_TRUE(runtime.HasQuit());
    EXPECT_FALSE(task.IsDone());
    EXPECT_EQ(log.Count("no box can say so"), 1u);
    EXPECT_EQ(data.ReadFile("Version.json"), before);
}

}  // namespace
