/*
 * Checks the life of the server configuration holder: no instance before one is attached, an empty
 * configuration at first, then one parsed from JSON.
 */
#include "services/account/MasterServer.h"

#include <gtest/gtest.h>

#include "engine/loop/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "framework/json/JsonExtension.h"
#include "tests/support/CapturingLogSink.h"

using Vantor::JsonExtension;
using Vantor::Quillan::MasterServer;

TEST(MasterServerTest, StartsEmptyIsFoundWhileLiveAndTakesADownloadedConfiguration) {
    testsupport::CapturingLogSink log;
    engine::Runtime runtime{1};
    // The lookup itself writes the message, so a null result is logged once for this single call.
    EXPECT_EQ(MasterServer::Instance(), nullptr);
    EXPECT_EQ(log.Count("Can not find MasterServer instance"), 1u);

    MasterServer& master = runtime.CreateObject("master").Attach<MasterServer>();
    EXPECT_EQ(MasterServer::Instance(), &master);
    // Refers to the configuration that SetCurrentConfig replaces below, so it is read only before
    // that.
    const MasterServer::Config& empty = *master.CurrentConfig();
    EXPECT_FALSE(empty.enableGameServer);
    EXPECT_TRUE(empty.gameServer.empty());
    EXPECT_EQ(empty.gameServerPort, 0);
    EXPECT_FALSE(empty.enablePatchServer);
    EXPECT_EQ(empty.patchVersions.Count(), 0u);

    master.SetCurrentConfig(JsonExtension::FromJson<MasterServer::Config>(
        R"({"enableGameServer":true,"gameServer":"10.0.0.5","gameServerPort":9050,"enablePatchServer":false,"patchVersions":[3,4]})"));
    EXPECT_TRUE(master.CurrentConfig()->enableGameServer);
    EXPECT_EQ(master.CurrentConfig()->gameServer, "10.0.0.5");
    EXPECT_EQ(master.CurrentConfig()->gameServerPort, 9050);
    ASSERT_EQ(master.CurrentConfig()->patchVersions.Count(), 2u);
    EXPECT_EQ(master.CurrentConfig()->patchVersions[1], 4);
    // Null brings back an empty configuration, not a null one, so CurrentConfig can still be
    // dereferenced.
    master.SetCurrentConfig(nullptr);
    EXPECT_FALSE(master.CurrentConfig()->enableGameServer);
}
