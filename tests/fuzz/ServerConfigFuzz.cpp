// The server settings that the start-up downloads from the content server: each input is a reply
// body, read as the configuration; one that reads is written back and must read the same.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/json/JsonExtension.h"
#include "services/account/MasterServer.h"
#include "services/startup/DownloadConfigTask.h"
#include "tests/fuzz/FuzzHarness.h"

using Vantor::JsonExtension;
using Vantor::Quillan::DownloadConfigTask;
using Vantor::Quillan::MasterServer;

namespace fuzz {

void WriteSeeds(SeedWriter& seeds) {
    MasterServer::Config config;
    config.enableGameServer = true;
    config.gameServer = "10.0.0.5";
    config.gameServerPort = 9050;
    config.enablePatchServer = true;
    config.patchVersions.Add(99);
    config.patchVersions.Add(100);
    seeds.Add("config", JsonExtension::ToJson(config));
    seeds.Add("empty", "{}");
}

void FuzzOne(std::span<const std::uint8_t> input) {
    static const QuietLog quiet;
    const std::string_view body(reinterpret_cast<const char*>(input.data()), input.size());
    const auto config = DownloadConfigTask::ReadConfig(body);
    if (!config) return;
    const std::string written = JsonExtension::ToJson(*config);
    const auto again = DownloadConfigTask::ReadConfig(written);
    Check(again && JsonExtension::ToJson(*again) == written, "a configuration read back is the same");
    Reached();
}

}  // namespace fuzz
