#include "services/save/CloudStorageService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Runtime.h"
#include "services/account/ClientNetworkService.h"
#include "services/account/ServerNetworkServiceProxy.h"
#include "services/network/NetworkCore.h"
#include "engine/thread/MainThreadQueue.h"
#include "framework/json/JsonExtension.h"
#include "framework/log/EngineLogger.h"
#include "framework/utility/HashUtility.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TestPeer.h"

namespace {

using namespace Vantor::Quillan;
using Vantor::HashUtility;
using SyncMode = CloudStorageService::SyncMode;

CloudDocument Document(int32_t version, std::string data) {
    CloudDocument document;
    document.docVersion = version;
    document.data = std::move(data);
    document.hash = HashUtility::GetMD5Hash(document.data);
    return document;
}

CloudPatch PatchOf(const CloudDocument& source, CloudDocument target) {
    CloudPatch patch;
    CloudStorageService::CalculatePatch(source, target, patch);
    return patch;
}

TEST(CloudStorageServiceTest, APatchAppliedToTheServerCopyGivesTheLocalDocumentAndItsDigest) {
    struct Case {
        const char* what;
        std::string source;
        std::string target;
    };
    const std::vector<Case> cases = {
        {"a changed number", R"({"gold":10,"name":"Ann"})", R"({"gold":25,"name":"Ann"})"},
        {"a member added and one removed", R"({"a":1,"b":[1,2]})", R"({"b":[1,2,3],"c":{"d":"e"}})"},
        {"a text with a line break", R"({"note":"x"})", R"({"note":"one\r\ntwo"})"},
        {"no server copy yet", "", R"({"gold":1})"},
        {"a server copy that is no JSON", "{broken", R"({"gold":1})"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const CloudDocument source = Document(3, test.source);
        CloudDocument target = Document(4, test.target);
        CloudPatch patch;
        CloudStorageService::CalculatePatch(source, target, patch);

        EXPECT_EQ(patch.sourceDocVersion, 3);
        EXPECT_EQ(patch.targetDocVersion, 4);
        EXPECT_FALSE(patch.diff.empty());
        EXPECT_EQ(target.hash, HashUtility::GetMD5Hash(target.data));
        EXPECT_EQ(patch.hash, target.hash);
        EXPECT_EQ(Vantor::JsonExtension::FromJson(target.data), Vantor::JsonExtension::FromJson(test.target));
        const std::string serverCopy = test.source == "{broken" ? "" : test.source;
        EXPECT_EQ(CloudStorageService::ApplyPatch(serverCopy, patch), target.data);
    }
}

TEST(CloudStorageServiceTest, EqualDocumentsGiveAnEmptyPatchAndLeaveTheTargetAsItIs) {
    const CloudDocument source = Document(7, R"({"gold":10})");
    CloudDocument target = Document(7, R"({ "gold" : 10 })");
    const CloudDocument before = target;
    CloudPatch patch;
    CloudStorageService::CalculatePatch(source, target, patch);
    EXPECT_TRUE(patch.diff.empty());
    EXPECT_TRUE(patch.hash.empty());
    EXPECT_EQ(target.data, before.data);
    EXPECT_EQ(target.hash, before.hash);
    EXPECT_FALSE(CloudStorageService::CheckChanged(patch));
    EXPECT_EQ(CloudStorageService::ApplyPatch(source.data, patch), source.data);
}

TEST(CloudStorageServiceTest, APatchThatDoesNotHoldIsRefused) {
    const CloudDocument source = Document(1, R"({"gold":10,"list":[1]})");
    const CloudPatch good = PatchOf(source, Document(2, R"({"gold":11,"list":[1]})"));
    ASSERT_TRUE(CloudStorageService::ApplyPatch(source.data, good));

    struct Case {
        const char* what;
        std::string source;
        std::string diff;
        std::string hash;
    };
    const std::vector<Case> cases = {
        {"another digest", source.data, good.diff, HashUtility::GetMD5Hash("{}")},
        {"another server copy", R"({"silver":1})", R"([{"op":"remove","path":"/gold"}])", good.hash},
        {"a diff that is no JSON", source.data, "[{", good.hash},
        {"a diff that is no list", source.data, R"({"op":"add"})", good.hash},
        {"an operation the diff never writes", source.data, R"([{"op":"copy","from":"","path":"/x"}])", good.hash},
        {"an operation without a name", source.data, R"([{"path":"/gold","value":1}])", good.hash},
        {"a server copy that is no JSON", "{broken", good.diff, good.hash},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        CloudPatch patch = good;
        patch.diff = test.diff;
        patch.hash = test.hash;
        EXPECT_EQ(CloudStorageService::ApplyPatch(test.source, patch), std::nullopt);
    }
}

TEST(CloudStorageServiceTest, AChangeIsAnotherVersionOrAnyDiff) {
    struct Case {
        int32_t source;
        int32_t target;
        std::string diff;
        bool changed;
    };
    for (const Case& test : std::vector<Case>{{1, 1, "", false}, {1, 2, "", true}, {2, 2, "[]x", true}}) {
        CloudPatch patch;
        patch.sourceDocVersion = test.source;
        patch.targetDocVersion = test.target;
        patch.diff = test.diff;
        EXPECT_EQ(CloudStorageService::CheckChanged(patch), test.changed) << test.source << " " << test.target;
        CloudPatchPackage package;
        package.state = patch;
        EXPECT_EQ(CloudStorageService::CheckChanged(package), test.changed);
    }
}

TEST(CloudStorageServiceTest, FormatStringTurnsEachCarriageReturnLineFeedIntoALineFeed) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a\r\nb", "a\nb"}, {"a\nb", "a\nb"}, {"\r\n\r\n", "\n\n"}, {"a\rb\r", "a\rb\r"}, {"\r\r\n", "\r\n"}, {"", ""}};
    for (const auto& [in, out] : cases) EXPECT_EQ(CloudStorageService::FormatString(in), out);
}

// The service on a runtime, with documents and a connection of the test's own; the worker's
// sends come through the test's main-thread queue.
class CloudStorageServicePassTest : public testing::Test {
protected:
    CloudStorageServicePassTest() {
        Vantor::EngineLogger::SetLogLevel(Vantor::LogLevel::Info);
        CloudStorageService::Parts parts;
        parts.documents = [this] {
            CloudDocumentPackage package;
            package.player = Document(playerVersion, playerText);
            package.inventory = Document(1, R"({"items":[]})");
            package.state = Document(1, R"({"day":1})");
            package.version = Document(1, R"({"saveVersion":"1.0.1"})");
            return package;
        };
        parts.upload = [this](std::shared_ptr<const CloudDocumentPackage> package) { uploads.push_back(package); };
        parts.sync = [this](std::shared_ptr<const CloudPatchPackage> patch) { syncs.push_back(patch); };
        parts.mainThread = &queue;
        service.SetParts(std::move(parts));
    }
    ~CloudStorageServicePassTest() override { Vantor::EngineLogger::SetLogLevel(Vantor::LogLevel::Error); }

    // One pass, and the main thread's turn to send what it prepared.
    void Pass() {
        service.Sync();
        service.Worker()->WaitUntilIdle();
        queue.Drain();
    }

    int32_t playerVersion = 1;
    std::string playerText = R"({"gold":10})";
    std::vector<std::shared_ptr<const CloudDocumentPackage>> uploads;
    std::vector<std::shared_ptr<const CloudPatchPackage>> syncs;
    engine::MainThreadQueue queue;
    testsupport::CapturingLogSink log;
    engine::Runtime runtime{5};
    CloudStorageService& service = runtime.CreateObject("Cloud").Attach<CloudStorageService>();
};

TEST_F(CloudStorageServicePassTest, AFullUploadThenPatchesOnlyWhenADocumentChanged) {
    EXPECT_EQ(CloudStorageService::Instance(), &service);
    service.Initialize(CloudDocumentPackage(), SyncMode::Full);
    Pass();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0]->player.data, playerText);
    EXPECT_EQ(log.Count("mode=Full, changed=True"), 1u);
    service.OnReplyUploadCloudDocument(CloudStorageResult::Success);
    EXPECT_EQ(service.Mode(), SyncMode::Diff);

    // No write in between: nothing to send.
    Pass();
    EXPECT_TRUE(syncs.empty());
    EXPECT_EQ(log.Count("mode=Diff, changed=False"), 1u);

    // The text changed, the counter did not: still sent.
    playerText = R"({"gold":30})";
    Pass();
    ASSERT_EQ(syncs.size(), 1u);
    EXPECT_EQ(CloudStorageService::ApplyPatch(R"({"gold":10})", syncs[0]->player), service.LocalPackage().player.data);
    EXPECT_TRUE(syncs[0]->state.diff.empty());

    // Accepted: the next diff starts from what the server now holds.
    service.OnReplySyncCloudDocument(CloudStorageResult::Success);
    EXPECT_EQ(service.ServerPackage().player.data, service.LocalPackage().player.data);
    playerVersion = 2;
    Pass();
    ASSERT_EQ(syncs.size(), 2u);
    EXPECT_TRUE(syncs[1]->player.diff.empty());
    EXPECT_EQ(syncs[1]->player.sourceDocVersion, 1);
    EXPECT_EQ(syncs[1]->player.targetDocVersion, 2);
    EXPECT_EQ(uploads.size(), 1u);
}

TEST_F(CloudStorageServicePassTest, ARejectedPatchMakesTheNextPassAFullUpload) {
    service.Initialize(CloudDocumentPackage(), SyncMode::Diff);
    Pass();
    ASSERT_EQ(syncs.size(), 1u);
    service.OnReplySyncCloudDocument(CloudStorageResult::InvalidHash);
    EXPECT_EQ(log.Count("OnReplySyncCloudDocument, result=InvalidHash"), 1u);
    EXPECT_EQ(service.Mode(), SyncMode::Full);
    Pass();
    EXPECT_EQ(uploads.size(), 1u);
    EXPECT_EQ(syncs.size(), 1u);
}

TEST_F(CloudStorageServicePassTest, TheThirdFailedUploadInARowSwitchesSyncOff) {
    service.Initialize(CloudDocumentPackage(), SyncMode::Full);
    const auto reply = [this](CloudStorageResult result) {
        service.OnReplyUploadCloudDocument(result);
        return service.EnableSync();
    };
    // A success in between starts the count again.
    EXPECT_TRUE(reply(CloudStorageResult::InvalidArgument));
    EXPECT_TRUE(reply(CloudStorageResult::InvalidArgument));
    EXPECT_TRUE(reply(CloudStorageResult::Success));
    EXPECT_TRUE(reply(CloudStorageResult::InvalidArgument));
    EXPECT_TRUE(reply(CloudStorageResult::InvalidVersion));
    EXPECT_FALSE(reply(CloudStorageResult::InvalidArgument));
    EXPECT_EQ(log.Count("OnReplyUploadCloudDocument, result=InvalidArgument"), 4u);
}

TEST_F(CloudStorageServicePassTest, NothingIsSentBeforeInitializeOrAfterShutdown) {
    service.Sync();
    EXPECT_EQ(log.Count("CloudStorageService is not initialized."), 1u);

    service.Initialize(CloudDocumentPackage(), SyncMode::Full);
    service.Sync();
    service.Worker()->WaitUntilIdle();
    service.Shutdown();  // the prepared send is still queued
    queue.Drain();
    EXPECT_TRUE(uploads.empty());
    EXPECT_FALSE(service.Initialized());
    EXPECT_FALSE(service.EnableSync());
    EXPECT_TRUE(service.ServerPackage().player.data.empty());
    service.Sync();
    EXPECT_EQ(log.Count("CloudStorageService is not initialized."), 2u);
}

// Over the account protocol: the worker's upload goes out through the proxy on the main thread,
// and the server's answer reaches the reply handler.
TEST(CloudStorageServiceRemoteTest, AnUploadTravelsToTheServerAndItsAnswerSwitchesToPatches) {
    NetworkCore core;
    testsupport::TestPeer peer(core);
    core.Init("10.0.0.5", 9050);
    peer.ConnectCore();
    core.Handlers().AddHandlers(ClientNetworkService::Instance().Handlers());
    ClientNetworkService::SetServerService(std::make_shared<ServerNetworkServiceProxy>(core.Client()));
    std::shared_ptr<CloudDocumentPackage> received;
    peer.OnRequest(ServerNetworkServiceMsgType::UploadCloudDocument, [&](testsupport::TestPeer& p, Vantor::MessageBuffer& arguments) {
        received = std::get<0>(ServerNetworkServiceOps::UploadCloudDocument::Arguments::Read(arguments));
        p.Answer<ClientNetworkServiceOps::ReplyUploadCloudDocument>(CloudStorageResult::Success);
    });
    engine::MainThreadQueue queue;
    engine::Runtime runtime{5};
    CloudStorageService& service = runtime.CreateObject("Cloud").Attach<CloudStorageService>();
    CloudStorageService::Parts parts;
    parts.documents = [] {
        CloudDocumentPackage package;
        package.player = Document(4, R"({"gold":10})");
        return package;
    };
    parts.mainThread = &queue;
    service.SetParts(std::move(parts));

    service.Initialize(CloudDocumentPackage(), SyncMode::Full);
    service.Sync();
    service.Worker()->WaitUntilIdle();
    queue.Drain();
    peer.Serve();
    core.GetMessage();

    ASSERT_TRUE(received);
    EXPECT_EQ(received->player.docVersion, 4);
    EXPECT_EQ(received->player.data, R"({"gold":10})");
    EXPECT_EQ(received->player.hash, HashUtility::GetMD5Hash(R"({"gold":10})"));
    EXPECT_EQ(service.Mode(), SyncMode::Diff);
    EXPECT_EQ(service.ServerPackage().player.data, R"({"gold":10})");
    ClientNetworkService::SetServerService(nullptr);
}

}  // namespace
