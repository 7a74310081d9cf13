#include "app/Application.h"

#include <exception>
#include <ostream>
#include <string_view>
#include <vector>

#include "app/HeadlessOutputs.h"
#include "check/AssetChecker.h"
#include "data/story/AllGameData.h"
#include "engine/core/Error.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/driver/WindowDriver.h"
#include "engine/io/DataFolder.h"
#include "engine/io/DataFolderLock.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/FontFace.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneList.h"
#include "engine/ui/Toolkit.h"
#include "engine/web/IWebClient.h"
#include "framework/log/EngineLogger.h"
#include "gameplay/GameHooks.h"
#include "services/save/DatabaseService.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.Application"};

// What a run draws with: its own font and software renderer headless, the window's in a window.
struct Front {
    engine::FontFace* font = nullptr;
    HeadlessOutputs::PictureWriter writer;
};

// Runs the first scene; false when it cannot start. outputsWritten tells whether the screenshot
// and the draw report asked for were written.
bool Play(const AppOptions& options, const Application::Driver& driver, const Front& front, std::ostream& err,
          bool& outputsWritten) {
    std::string first;
    try {
        first = engine::SceneList::Read(engine::Resources::Instance()).First();
    } catch (const engine::Error& error) {
        err << "quillan: " << error.what() << "\n";
        return false;
    }
    engine::Runtime runtime;
    HeadlessOutputs outputs = front.font ? HeadlessOutputs(options, *front.font, front.writer) : HeadlessOutputs(options);
    if (!outputs.Start(runtime, err)) return false;
    if (!runtime.GetSceneLoader().Load(first)) {
        err << "quillan: the first scene, '" << first << "', could not be loaded (see the error above)\n";
        return false;
    }
    logger.Info("Scene {0} loaded", first);
    const uint64_t frames = driver(runtime);
    if (!runtime.HasQuit()) runtime.RequestQuit();
    logger.Info("Quit after {0} frames", frames);
    outputsWritten = outputs.Finish(err);
    return true;
}

void SetLogLevels(const AppOptions& options) {
    EngineLogger::SetLogLevel(options.verbose ? LogLevel::Info : LogLevel::Error);
    // The engine's own lines follow the same level.
    engine::Log::SetLowestSeverity(options.verbose ? engine::LogSeverity::Message : engine::LogSeverity::Error);
}

int Execute(const AppOptions& options, std::ostream& out, std::ostream& err, const Application::Driver& driver,
                         const Front& front) {
    if (options.help) {
        out << AppOptions::Usage();
        return Application::kDone;
    }
    SetLogLevels(options);
    if (options.checkAssets) return Application::CheckAssets(options.assets ? *options.assets : Application::DefaultAssetsFolder(), out, err);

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
        return Application::kFailed;
    }
    // Held until the preferences are written, after the last frame.
    const engine::DataFolderLock folderLock = std::move(prepared).Value();
    logger.Info("Data folder {0}", dataFolder.string());

    const std::filesystem::path assets = options.assets ? *options.assets : Application::DefaultAssetsFolder();
    if (!engine::PosixFileSystem::Shared().IsFolder(assets)) {
        err << "quillan: there is no assets folder at " << assets.string() << " (choose one with --assets DIR)\n";
        return Application::kFailed;
    }
    engine::Resources::Instance().SetRoot(assets);
    logger.Info("Assets {0}", assets.string());

    bool outputsWritten = true;
    // The start-up chain makes the global holder, which makes the client copies through them.
    GameHooks::Install();
    const bool played = Play(options, driver, front, err, outputsWritten);
    GameHooks::Uninstall();
    // Stops the web worker before static destruction begins.
    engine::IWebClient::Install(nullptr);
    // The save belongs to the folder this run holds, the story graph to the resources it read.
    DatabaseService::Install(nullptr);
    AllGameData::Install(nullptr);
    if (!played) return Application::kFailed;
    if (const auto saved = engine::PreferenceStore::Instance().Save(); !saved) {
        err << "quillan: the preferences could not be saved: " << saved.Message() << "\n";
        return Application::kFailed;
    }
    return outputsWritten ? Application::kDone : Application::kFailed;
}

int RunWindowed(const AppOptions& options, std::ostream& out, std::ostream& err) {
    SetLogLevels(options);
    std::string error;
    const std::unique_ptr<engine::FontFace> font =
        engine::FontFace::Open(options.font ? *options.font : engine::FontFace::kDefaultPath, error);
    if (!font) {
        err << "quillan: " << error << " (or name a font with --font FILE)\n";
        return Application::kFailed;
    }
    engine::WindowDriver::Settings settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    settings.frames = options.frames;
    const std::unique_ptr<engine::WindowDriver> window = engine::WindowDriver::Open(*font, settings, error);
    if (!window) {
        err << "quillan: " << error << "; run it with --headless to play without a window (see quillan --help)\n";
        return Application::kFailed;
    }
    if (!window->HasSound()) {
        err << "quillan: warning: there is no sound device (" << window->SoundProblem() << "); the game plays in silence\n";
    }
    const Application::Driver driver = [&window](engine::Runtime& runtime) -> uint64_t {
        engine::Toolkit* toolkit = engine::Toolkit::For(runtime);
        return toolkit ? window->Run(runtime, *toolkit) : 0;
    };
    const Front front{font.get(), [&window](const engine::DrawList& frame, const std::filesystem::path& file,
                                            std::string& reason) { return window->SavePicture(frame, file, reason); }};
    return Execute(options, out, err, driver, front);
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
    if (!options.headless && !options.help && !options.checkAssets) return RunWindowed(options, out, err);
    return Run(options, out, err, [&options](engine::Runtime& runtime) {
        engine::HeadlessDriver::Settings settings;
        settings.frames = options.frames;
        settings.realtime = options.realtime;
        return engine::HeadlessDriver(runtime, settings).Run();
    });
}

int Application::Run(const AppOptions& options, std::ostream& out, std::ostream& err, const Driver& driver) {
    return Execute(options, out, err, driver, Front{});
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
