/*
 * Runs the configuration download against a fake web client and checks, reply by reply, how the
 * task ends, what it logs and whether the master server's configuration changes. The cases form
 * one table; each is played on a runtime, master server and client of its own, so nothing carries
 * over from one to the next. The reply is prepared before the task starts, then frames run until
 * the task is done. A failed download must still finish with full progress, so a start-up waiting
 * on the task can go on.
 */
#include "services/startup/DownloadConfigTask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Runtime.h"
#include "engine/thread/MainThreadQueue.h"
#include "services/account/MasterServer.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/FakeWebClient.h"
#include "tests/support/ScopedLogLevel.h"

namespace {

using Vantor::Quillan::DownloadConfigTask;
using Vantor::Quillan::MasterServer;

// The CDN address set below plus the path the task adds itself; a change of that path breaks the
// request check.
constexpr const char* kAddress = "https://cdn.test/config/serverConfig.json";

TEST(DownloadConfigTaskTest, EveryReplyEndsTheTaskAndOnlyARecordReplacesTheConfiguration) {
    struct Case {
        const char* what;
        engine::WebResponse response;
        std::string line;  // the one line written after "Download config from"
        engine::LogSeverity severity;
        bool replaced;
    };
    // The severity separates the failures: a failed request or an empty reply is a warning, text
    // that does not read as a configuration is an error. JSON null reads without error but holds
    // no record, so it writes no second line and changes nothing.
    const std::vector<Case> cases = {
        {"a record", {200, R"({"enableGameServer":true,"gameServer":"10.0.0.5","gameServerPort":9050,)"
                           R"("enablePatchServer":true,"patchVersions":[99,101]})", ""},
         "Download config success. config={\"enableGameServer\":true", engine::LogSeverity::Message, true},
        {"a failed request", {404, "", "HTTP 404"}, "Failed to download config.", engine::LogSeverity::Warning, false},
        {"an empty reply", {200, "", ""}, "Invalid config.", engine::LogSeverity::Warning, false},
        {"no JSON", {200, "<html>", ""}, "Invalid config.", engine::LogSeverity::Error, false},
        {"the wrong shape", {200, R"({"gameServerPort":"many"})", ""}, "Invalid config.", engine::LogSeverity::Error, false},
        {"JSON null", {200, "null", ""}, "", engine::LogSeverity::Message, false},
    };
    const testsupport::ScopedLogLevel info(Vantor::LogLevel::Info);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        engine::Runtime runtime{4};
        MasterServer& master = runtime.CreateObject("Master").Attach<MasterServer>();
        master.SetCdnUrl("https://cdn.test");
        testsupport::FakeWebClient web(engine::MainThreadQueue::Instance());
        web.AnswerAfterDrains(kAddress, test.response);
        DownloadConfigTask& task = runtime.CreateObject("Config").Attach<DownloadConfigTask>();
        task.SetParts({&web, &master});
        // Made after the set-up, so that the exact line count below covers only what the task
        // writes.
        const testsupport::CapturingLogSink log;

        task.StartTask();
        // The cap of five frames turns a task that never ends into a failed check instead of an
        // endless loop.
        for (int frame = 0; frame < 5 && !task.IsDone(); ++frame) runtime.RunFrame(0.1);

        EXPECT_TRUE(task.IsDone());
        EXPECT_EQ(task.Progress(), 1);
        ASSERT_EQ(web.Requests().size(), 1u);
        EXPECT_EQ(web.Requests()[0].url, kAddress);
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), test.line.empty() ? 1u : 2u);
        EXPECT_NE(lines[0].text.find(std::string("Download config from ") + kAddress), std::string::npos);
        if (!test.line.empty()) {
            EXPECT_NE(lines[1].text.find(test.line), std::string::npos) << lines[1].text;
            EXPECT_EQ(lines[1].severity, test.severity);
        }
        // Dereferenced in the failing cases too: a master server has a configuration before any
        // download, with the game server off, port 0 and no patch versions.
        const MasterServer::Config& config = *master.CurrentConfig();
        EXPECT_EQ(config.enableGameServer, test.replaced);
        EXPECT_EQ(config.gameServerPort, test.replaced ? 9050 : 0);
        EXPECT_EQ(config.patchVersions.Count(), test.replaced ? 2u : 0u);
    }
}

}  // namespace
