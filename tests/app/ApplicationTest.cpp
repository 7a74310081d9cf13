/*
 * Runs the whole application inside the test process and judges it by its exit status, its two
 * output streams and the files it leaves. Launch writes a tiny game folder whose scene names the
 * components registered here, so loading the scene puts them into the run. FrameTally carries its
 * frame count out through the preferences, which shows both how long a run lasted and that it quit
 * in order. A run changes process-wide state, so every Launch restores it when it goes out of
 * scope.
 */
#include "app/Application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <sstream>

#include "engine/core/TypeBuilder.h"
#include "engine/io/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "framework/log/EngineLogger.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TempFolder.h"

namespace apptest {

// Counts its frames and keeps the count as a preference when the game quits.
class FrameTally : public engine::Component {
    ENGINE_OBJECT(FrameTally, engine::Component)
protected:
    void OnFrame() override { ++frames_; }
    // The count is stored at quitting and not in each frame, so finding it in the file proves that
    // OnQuit ran before the preferences were written.
    void OnQuit() override { engine::PreferenceStore::Instance().SetInt("tally.frames", frames_); }

private:
    int frames_ = 0;
};
// The scene files name the component by its bare class name, "FrameTally", without the namespace.
ENGINE_REGISTER(FrameTally)

// Sends the process a signal on its second frame, as a closing terminal or a user would.
class SignalOnSecondFrame : public engine::Component {
    ENGINE_OBJECT(SignalOnSecondFrame, engine::Component)
public:
    // Static because the scene loader creates the component and the test has no instance to set it
    // on; it must be set before the run starts.
    static inline int signal = SIGTERM;

protected:
    void OnFrame() override {
        // The equality sends the signal once. According to the help text, a second Ctrl-C or
        // SIGTERM quits at once without writing the preferences, which the test needs to find.
        if (++frames_ == 2) std::raise(signal);
    }

private:
    int frames_ = 0;
};
ENGINE_REGISTER(SignalOnSecondFrame)

}  // namespace apptest

namespace {

using Vantor::Quillan::Application;
using Vantor::Quillan::AppOptions;

// A game folder with a two-scene list, a data folder, and the options that run them.
struct Launch {
    Launch() {
        // The first name in the list is the scene a run begins with. Later has no file of its own
        // here.
        assets.WriteFile("Scenes/scenes.json", R"({"scenes": ["Start", "Later"]})");
        assets.WriteFile("Scenes/Start.json", R"({"objects": [{"name": "Tally", "components": [{"type": "FrameTally"}]}]})");
        options.headless = true;
        options.frames = 3;
        // The subfolder does not exist until a run makes it, so its absence later shows that a run
        // stopped before touching the player's data.
        options.dataDir = data.Path() / "quillan";
        options.assets = assets.Path();
    }
    // The process-wide state a run sets, back to what it was.
    ~Launch() {
        // The body of a destructor runs before the members are destroyed, so the temporary folders
        // still exist while this state is reset.
        engine::DataFolder::ResetPath();
        engine::PreferenceStore::Install(nullptr);
        engine::Resources::Install(nullptr);
        Vantor::EngineLogger::SetLogLevel(Vantor::LogLevel::Error);
        engine::Log::SetLowestSeverity(engine::LogSeverity::Message);
    }

    // Both streams add up over repeated runs, so a test that needs clean output takes a new
    // Launch.
    int Run() { return Application::Run(options, out, err); }

    testsupport::TempFolder assets;
    testsupport::TempFolder data;
    AppOptions options;
    std::ostringstream out;
    std::ostringstream err;
};

TEST(Application, RunsTheFirstSceneForTheFramesAskedThenQuitsAndSavesThePreferences) {
    Launch launch;
    ASSERT_EQ(launch.Run(), Application::kDone) << launch.err.str();
    EXPECT_EQ(launch.err.str(), "");
    const std::string saved = launch.data.ReadFile("quillan/Preferences.json");
    // Three frames were asked for, so the tally is 3. The match includes the blank after the
    // colon, as the preferences file is laid out.
    EXPECT_NE(saved.find("\"tally.frames\": 3"), std::string::npos) << saved;
}

// Errors only unless --verbose, the engine's own lines included: a first run has nothing to say.
TEST(Application, AFirstRunLogsNothingUnlessVerbose) {
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "verbose" : "default");
        Launch launch;
        launch.options.verbose = verbose;
        // Declared after the launch and so destroyed before it: the sink is gone by the time the
        // launch resets the log levels.
        const testsupport::CapturingLogSink log;
        ASSERT_EQ(launch.Run(), Application::kDone) << launch.err.str();
        if (verbose) {
            // The data folder is new, so the missing preferences file is expected: it is reported
            // once, and not as a warning.
            EXPECT_EQ(log.Count("Preferences file " + (launch.data / "quillan" / "Preferences.json").string() +
                                " not found"),
                      1u);
            EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);
        } else {
            // The message is built only when the expectation fails, that is when there is at least
            // one line, so index 0 is not read from an empty list.
            EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
        }
    }
}

TEST(Application, EveryQuitSignalEndsTheRunWithThePreferencesWritten) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        Launch launch;
        // Replaces the scene written by Launch, adding the sender beside the tally.
        launch.assets.WriteFile("Scenes/Start.json", R"({"objects": [{"name": "Tally", "components": [)"
                                                     R"({"type": "FrameTally"}, {"type": "SignalOnSecondFrame"}]}]})");
        // With no frame limit, only the signal can bring the run to its end.
        launch.options.frames = 0;  // until quit
        apptest::SignalOnSecondFrame::signal = signal;

        ASSERT_EQ(launch.Run(), Application::kDone) << launch.err.str();
        const std::string saved = launch.data.ReadFile("quillan/Preferences.json");
        // Frame 1 makes the tally 1; frame 2 makes it 2 and raises the signal. A count of 2 means
        // that the second frame was counted and no third one began.
        EXPECT_NE(saved.find("\"tally.frames\": 2"), std::string::npos) << saved;
    }
}

TEST(Application, HelpPrintsTheOptionsAndRunsNothing) {
    Launch launch;
    launch.options.help = true;
    // Help is a success, not a usage error, and is answered before the data folder is made,
    // although the launch's other options would start a game.
    EXPECT_EQ(launch.Run(), Application::kDone);
    EXPECT_EQ(launch.out.str(), AppOptions::Usage());
    EXPECT_FALSE(std::filesystem::exists(launch.data / "quillan"));
}

TEST(Application, StartUpProblemsAreClearErrorsAndNonZeroExits) {
    struct Case {
        const char* name;
        void (*arrange)(Launch&);
        int status;
        const char* message;
    };
    // Each arrange step breaks one thing in an otherwise working launch, so the message can be
    // traced to that cause. The lambdas capture nothing, which lets them be stored as plain
    // function pointers.
    const Case cases[] = {
        {"data folder under a file",
         [](Launch& l) {
             // An ordinary file stands where a parent folder is needed, so the data folder cannot
             // be created beneath it.
             l.data.WriteFile("file", "x");
             l.options.dataDir = l.data / "file" / "quillan";
         },
         Application::kFailed, "/file/quillan cannot be used: "},
        {"no assets", [](Launch& l) { l.options.assets = l.data / "missing"; }, Application::kFailed,
         "there is no assets folder at"},
        {"no scene list", [](Launch& l) { std::filesystem::remove(l.assets / "Scenes/scenes.json"); },
         Application::kFailed, "scene list Scenes/scenes.json is missing"},
        {"first scene broken", [](Launch& l) { l.assets.WriteFile("Scenes/Start.json", "{"); }, Application::kFailed,
         "the first scene, 'Start', could not be loaded"},
    };
    for (const Case& c : cases) {
        Launch launch;
        c.arrange(launch);
        EXPECT_EQ(launch.Run(), c.status) << c.name;
        EXPECT_NE(launch.err.str().find(c.message), std::string::npos) << c.name << ": " << launch.err.str();
    }
}

TEST(Application, WithoutADisplayTheWindowFailsAndSuggestsHeadless) {
    const char* const previous = std::getenv("SDL_VIDEODRIVER");
    // Copied before the variable is changed, since setenv may overwrite or release the text that
    // getenv pointed to.
    const std::string kept = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    Launch launch;
    launch.options.headless = false;
    const int status = launch.Run();
    // Restored before the result is judged. A variable that was not set is removed again, because
    // an empty one is not the same as none.
    if (previous) {
        setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
    EXPECT_EQ(status, Application::kFailed);
    EXPECT_NE(launch.err.str().find("no display"), std::string::npos) << launch.err.str();
    EXPECT_NE(launch.err.str().find("--headless"), std::string::npos) << launch.err.str();
    // The missing display is found before the data folder is made, so a failed start leaves
    // nothing behind.
    EXPECT_FALSE(std::filesystem::exists(launch.data / "quillan"));
}

TEST(Application, CheckAssetsListsEveryProblemAndFailsWhenThereIsOne) {
    Launch shipped;
    // Plain defaults replace the launch's headless run, frame limit and data folder, leaving the
    // check with only the folder to look at.
    shipped.options = AppOptions();
    shipped.options.checkAssets = true;
    // The macro has to expand to a string literal, as it is joined to the path by the compiler.
    shipped.options.assets = QUILLAN_SOURCE_DIR "/assets";
    EXPECT_EQ(shipped.Run(), Application::kDone) << shipped.out.str();
    EXPECT_NE(shipped.out.str().find("have no problems"), std::string::npos) << shipped.out.str();

    // The launch's own assets hold scenes only: every table is missing, each on its own line.
    Launch bare;
    bare.options.checkAssets = true;
    EXPECT_EQ(bare.Run(), Application::kFailed);
    const std::string listed = bare.out.str();
    EXPECT_NE(listed.find("Data/Common/KPIConfig.json [-]: the asset is missing\n"), std::string::npos) << listed;
    EXPECT_NE(listed.find("Advertisement/AdProviderConfig.json [-]"), std::string::npos);
    // Each problem takes exactly one line and nothing else may be printed to out: with 40 line
    // ends there, the summary on err has to say "have 40 problems".
    const auto lines = std::count(listed.begin(), listed.end(), '\n');
    EXPECT_NE(bare.err.str().find("have " + std::to_string(lines) + " problems\n"), std::string::npos)
        << bare.err.str();
    // Nothing runs: no data folder is made.
    EXPECT_FALSE(std::filesystem::exists(bare.data / "quillan"));
}

TEST(Application, MainTurnsABadCommandLineIntoAUsageError) {
    Launch launch;
    // The first entry is the program's name and is not parsed as an option; "many" is the only bad
    // part.
    const char* argv[] = {"quillan", "--headless", "--frames", "many"};
    EXPECT_EQ(Application::Main(4, argv, launch.out, launch.err), Application::kBadUsage);
    EXPECT_NE(launch.err.str().find("--frames needs a whole number"), std::string::npos) << launch.err.str();
    EXPECT_NE(launch.err.str().find("--help"), std::string::npos);
    // The complaint goes to err alone, which keeps the regular output free for a caller that reads
    // it.
    EXPECT_EQ(launch.out.str(), "");
}

}  // namespace
