#include "app/Application.h"

#include <exception>
#include <ostream>
#include <string_view>
#include <vector>

#include "check/AssetChecker.h"
#include "engine/core/Error.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/io/DataFolder.h"
#include "engine/io/DataFolderLock.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneList.h"
#include "engine/web/IWebClient.h"
#include "framework/log/EngineLogger.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.Application"};

// Runs the first scene; false when it cannot start.
bool Play(const AppOptions& options, std::ostream& err) {
    std::string first;
    try {
        first = engine::SceneList::Read(engine::Resources::Instance()).First();
    } catch (const engine::Error& error) {
        err << "quillan: " << error.what() << "\n";
        return false;
    }
    engine::Runtime runtime;
    if (!runtime.GetSceneLoader().Load(first)) {
        err << "quillan: the first scene, '" << first << "', could not be loaded (see the error above)\n";
        return false;
    }
    logger.Info("Scene {0} loaded", first);
    engine::HeadlessDriver::Settings settings;
    settings.frames = options.frames;
    settings.realtime = options.realtime;
    engine::HeadlessDriver driver(runtime, settings);
    const uint64_t frames = driver.Run();
    logger.Info("Quit after {0} frames", frames);
    return true;
}

}  // namespace

int Application::Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    AppOptions options;
    try {
        options = AppOptions::Parse(arguments);
    } catch (const engine::ArgumentError& error) {
        err << "quillan: " << error.what() << " (see quillan --help)\n";
        return kBadUsage;
    }
    return Run(options, out, err);
}

int Application::Run(const AppOptions& options, std::ostream& out, std::ostream& err) {
    if (options.help) {
        out << AppOptions::Usage();
        return kDone;
    }
    EngineLogger::SetLogLevel(options.verbose ? LogLevel::Info : LogLevel::Error);
    // The engine's own lines follow the same level.
    engine::Log::SetLowestSeverity(options.verbose ? engine::LogSeverity::Message : engine::LogSeverity::Error);
    if (options.checkAssets) return CheckAssets(options.assets ? *options.assets : DefaultAssetsFolder(), out, err);
    if (!options.headless) {
        err << "quillan: there is no windowed front end yet; run it with --headless (see quillan --help)\n";
        return kBadUsage;
    }

    if (options.dataDir) engine::DataFolder::SetPath(std::filesystem::absolute(*options.dataDir));
    const std::filesystem::path dataFolder = engine::DataFolder::Path();
    auto prepared = engine::DataFolder::Prepare(engine::PosixFileSystem::Shared());
    if (!prepared) {
        if (prepared.Error().InUse()) {
            err << "quillan: another running game uses the data folder " << dataFolder.string()
                << " (quit it, or choose another folder with --data-dir DIR)\n";
        } else {
            err << "quillan: the data folder " << dataFolder.string() << " cannot be used: " << prepared.Message()
                << "\n";
        }
        return kFailed;
    }
    // Held until the preferences are written, after the last frame.
    const engine::DataFolderLock folderLock = std::move(prepared).Value();
    logger.Info("Data folder {0}", dataFolder.string());

    const std::filesystem::path assets = options.assets ? *options.assets : DefaultAssetsFolder();
    if (!engine::PosixFileSystem::Shared().IsFolder(assets)) {
        err << "quillan: there is no assets folder at " << assets.string() << " (choose one with --assets DIR)\n";
        return kFailed;
    }
    engine::Resources::Instance().SetRoot(assets);
    logger.Info("Assets {0}", assets.string());

    const bool played = Play(options, err);
    // Stops the web worker before static destruction begins.
    engine::IWebClient::Install(nullptr);
    if (!played) return kFailed;
    if (const auto saved = engine::PreferenceStore::Instance().Save(); !saved) {
        err << "quillan: the preferences could not be saved: " << saved.Message() << "\n";
        return kFailed;
    }
    return kDone;
}

int Application::CheckAssets(const std::filesystem::path& assets, std::ostream& out, std::ostream& err) {
    if (!engine::PosixFileSystem::Shared().IsFolder(assets)) {
        err << "quillan: there is no assets folder at " << assets.string() << " (choose one with --assets DIR)\n";
        return kFailed;
    }
    const AssetReport report = AssetChecker::Check(assets);
    report.Print(out);
    if (report.Empty()) {
        out << "The assets at " << assets.string() << " have no problems.\n";
        return kDone;
    }
    const size_t count = report.Problems().size();
    err << "quillan: the assets at " << assets.string() << " have " << count
        << (count == 1 ? " problem\n" : " problems\n");
    return kFailed;
}

std::filesystem::path Application::DefaultAssetsFolder() {
#ifdef QUILLAN_SOURCE_ASSETS
    const std::filesystem::path source(QUILLAN_SOURCE_ASSETS);
    if (engine::PosixFileSystem::Shared().IsFolder(source)) return source;
#endif
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "assets";
    return executable.parent_path().parent_path() / "share" / "quillan" / "assets";
}

}  // namespace Vantor::Quillan
