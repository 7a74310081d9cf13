/*
 * Runs the patch check through a table of network, configuration and loader situations and
 * compares the exact sequence of calls the loader receives. Each case builds its own runtime,
 * master server, fake loader and message box recorder, starts the task and runs a few frames. A
 * case that finds a manifest must end without a box; the one that finds none must open the error
 * box, and answering it with Yes quits the game.
 */
#include "services/startup/CheckPatchTask.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/device/Network.h"
#include "engine/loop/Runtime.h"
#include "framework/screens/MessageBoxHook.h"
#include "services/account/MasterServer.h"
#include "tests/support/MessageBoxRecorder.h"

namespace {

using Vantor::MessageBoxHook;
using Vantor::MessageBoxResult;
using Vantor::Quillan::CheckPatchTask;
using Vantor::Quillan::MasterServer;

// The root "/game" handed to SetParts, followed by the bundle folder.
constexpr const char* kLocal = "/game/AssetBundles/";
// Made up of the CDN address set on the master server, the task's bundleUri and a folder for
// version 100, so only cases whose list contains 100 can expect it.
constexpr const char* kPatch = "https://cdn.test/bundles/v100/";

// A loader whose sources hold a manifest when the test says so; it notes what it was asked.
class FakeLoader final : public engine::BundleLoader {
public:
    void SetSource(std::string address) override {
        // Noted before the move on the next line, after which the address could no longer be
        // relied on.
        calls.push_back("source " + address);
        source = std::move(address);
    }
    void UseDevelopmentServer() override { calls.push_back("development"); }
    std::shared_ptr<engine::IAsyncOperation> Initialize() override {
        calls.push_back("initialize");
        // There is no operation to wait for, so what the task can learn about success comes from
        // HasManifest.
        return nullptr;
    }
    // Answers for the current source only, so the result changes with SetSource, and Reset makes
    // it forget the address.
    bool HasManifest() const override { return working.contains(source); }
    void Reset() override {
        calls.push_back("reset");
        source.clear();
    }

    std::set<std::string> working;
    std::string source;
    std::vector<std::string> calls;
};

// The working set lists the addresses that have a manifest, and calls is the full expected order.
// With only kLocal working, for example, the patch address is tried first, then comes a reset, and
// then the local address is set and initialized.
struct Case {
    const char* what;
    bool online;
    bool patchServer;
    std::vector<int32_t> versions;
    std::set<std::string> working;
    std::vector<std::string> calls;
    bool done;
};

TEST(CheckPatchTaskTest, TheBundlesComeFromThePatchServerOnlyForAListedVersionAndFallBackToTheShippedOnes) {
    const std::vector<Case> cases = {
        {"a listed version", true, true, {99, 100}, {kPatch, kLocal}, {std::string("source ") + kPatch, "initialize"}, true},
        {"an unlisted version", true, true, {99, 101}, {kPatch, kLocal}, {std::string("source ") + kLocal, "initialize"}, true},
        {"the patch server off", true, false, {100}, {kPatch, kLocal}, {std::string("source ") + kLocal, "initialize"}, true},
        {"no network", false, true, {100}, {kPatch, kLocal}, {std::string("source ") + kLocal, "initialize"}, true},
        {"a failing patch server", true, true, {100}, {kLocal},
         {std::string("source ") + kPatch, "initialize", "reset", std::string("source ") + kLocal, "initialize"}, true},
        {"failing shipped bundles", true, false, {}, {}, {std::string("source ") + kLocal, "initialize"}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        engine::Network::SetReachability(test.online ? engine::NetworkReachability::ViaLocalNetwork
                                                     : engine::NetworkReachability::NotReachable);
        testsupport::MessageBoxRecorder boxes;
        const MessageBoxHook::Scoped installed(boxes);
        engine::Runtime runtime{6};
        MasterServer& master = runtime.CreateObject("Master").Attach<MasterServer>();
        master.SetCdnUrl("https://cdn.test");
        auto config = std::make_shared<MasterServer::Config>();
        config->enablePatchServer = test.patchServer;
        for (const int32_t version : test.versions) config->patchVersions.Add(version);
        master.SetCurrentConfig(config);
        FakeLoader loader;
        loader.working = test.working;
        CheckPatchTask& task = runtime.CreateObject("Patch").Attach<CheckPatchTask>();
        task.bundleUri = "bundles";
        task.messageBoxName = "ErrorBox";
        task.SetParts({&loader, &master, "/game"});

        task.StartTask();
        for (int frame = 0; frame < 5; ++frame) runtime.RunFrame(0.1);

        EXPECT_EQ(loader.calls, test.calls);
        // Read from the base loader, since the fake does not note this setting among its calls.
        EXPECT_TRUE(loader.ErrorsOnly());
        EXPECT_EQ(task.IsDone(), test.done);
        // A failed task stays at 0 and is not done, so whatever waits for it does not go on
        // without bundles.
        EXPECT_EQ(task.Progress(), test.done ? 1 : 0);
        EXPECT_EQ(task.SuccessFlag(), test.done);
        if (test.done) {
            EXPECT_TRUE(boxes.opened.empty());
            continue;
        }
        EXPECT_EQ(boxes.opened, (std::vector<std::string>{"ErrorBox: 数据错误 / 游戏资源错误\n请重新安装游戏！ / 确定"}));
        // Ends the test here if no callback was handed over, rather than calling an empty one.
        ASSERT_TRUE(boxes.answer);
        boxes.answer(MessageBoxResult::Yes);
        runtime.RunFrame(0.1);
        EXPECT_TRUE(runtime.HasQuit());
        EXPECT_EQ(boxes.closed, (std::vector<std::string>{"ErrorBox with its callback"}));
    }
    // The reachability is static, so it is cleared to keep the last case's setting from reaching
    // other tests.
    engine::Network::SetReachability(std::nullopt);
}

}  // namespace
