#pragma once
// Application: what the quillan executable does with its options. It prepares the data folder
// (an unusable one, or one another running game holds, is an error before anything runs), points
// the resources at the assets, loads the first scene of the scene list and runs the window driver
// (or with --headless the headless one) until the frame limit or a quit. The scene "Start" brings the game up: the local server with its
// rules, the save loaded or made, the documents and the five timers; the quit shuts the server
// down and flushes the save. Then the run's save service and story graph are let go (a later run
// in the same process makes its own), the preferences are saved, and only then the folder.
//
// Without a display to open the window on it fails, and says to try --headless. Either way the run
// lays out, draws and takes the input script's taps, and writes the screenshot (in a window, of the
// window's picture) and draw report asked for (HeadlessOutputs.h); one that cannot be written fails
// the run after the preferences are saved.
//
// --check-assets runs nothing: it checks the content of the assets folder, prints each problem
// on a line of its own to out and a count to err.
//
// Exit codes: 0 done, 1 could not start or could not save (or the assets have problems), 2 bad
// command line.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>

#include "app/AppOptions.h"

namespace engine {
class Runtime;
}

namespace Vantor::Quillan {

class Application {
public:
    static constexpr int kDone = 0;
    static constexpr int kFailed = 1;
    static constexpr int kBadUsage = 2;

    // Runs the frames of a run once its first scene is loaded; returns how many it ran. The run
    // quits after it (if it has not quit by then), so OnQuit always runs.
    using Driver = std::function<uint64_t(engine::Runtime&)>;

    // Parses the command line, then runs; help goes to out, errors to err.
    static int Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
    // With the window driver, or the headless one with --headless.
    static int Run(const AppOptions& options, std::ostream& out, std::ostream& err);
    // With another driver (the play test steps the frames itself).
    static int Run(const AppOptions& options, std::ostream& out, std::ostream& err, const Driver& driver);
    static int CheckAssets(const std::filesystem::path& assets, std::ostream& out, std::ostream& err);

    // The source tree's assets/ when it is there, else the installed copy beside the executable
    // (<prefix>/share/quillan/assets).
    static std::filesystem::path DefaultAssetsFolder();
};

}  // namespace Vantor::Quillan
