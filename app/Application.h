#pragma once
// Application: what the quillan executable does with its options. It prepares the data folder
// (an unusable one, or one another running game holds, is an error before anything runs), points
// the resources at the assets, loads the first scene of the scene list and runs the headless driver
// until the frame limit or a quit; then the preferences are saved, and only then the folder is let go.
//
// There is no windowed front end yet: without --headless it says so and fails.
//
// --check-assets runs nothing: it checks the content of the assets folder, prints each problem
// on a line of its own to out and a count to err.
//
// Exit codes: 0 done, 1 could not start or could not save (or the assets have problems), 2 bad
// command line.

#include <filesystem>
#include <iosfwd>

#include "app/AppOptions.h"

namespace Vantor::Quillan {

class Application {
public:
    static constexpr int kDone = 0;
    static constexpr int kFailed = 1;
    static constexpr int kBadUsage = 2;

    // Parses the command line, then runs; help goes to out, errors to err.
    static int Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
    static int Run(const AppOptions& options, std::ostream& out, std::ostream& err);
    static int CheckAssets(const std::filesystem::path& assets, std::ostream& out, std::ostream& err);

    // The source tree's assets/ when it is there, else the installed copy beside the executable
    // (<prefix>/share/quillan/assets).
    static std::filesystem::path DefaultAssetsFolder();
};

}  // namespace Vantor::Quillan
