#pragma once
// AppOptions: the command line of the quillan executable. Every option is in one table, which both
// the parser and the help text read, so --help lists every option there is.
//
//   quillan --window 720x1280
//   quillan --headless --frames 120 --data-dir /tmp/q
//   quillan --headless --frames 120 --screenshot out.png --draw-report out.json --input-script taps.txt
//   quillan --check-assets --assets ./assets
//
// Options take their value as the next argument or after '=' (--frames=120). A later option of
// the same name wins. Parse throws engine::ArgumentError with a message for the user.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Vantor::Quillan {

class AppOptions {
public:
    bool help = false;
    bool headless = false;
    bool realtime = false;
    bool verbose = false;
    bool checkAssets = false;
    uint64_t frames = 0;  // 0: until quit
    // The window's size in its own units; portrait 540 x 960 unless --window WxH.
    int windowWidth = 540;
    int windowHeight = 960;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assets;
    std::optional<std::filesystem::path> screenshot;
    uint64_t screenshotFrame = 0;  // 0: the last frame
    std::optional<std::filesystem::path> drawReport;
    std::optional<std::filesystem::path> inputScript;
    std::optional<std::filesystem::path> font;

    // The arguments after the program name.
    static AppOptions Parse(std::span<const std::string_view> arguments);
    static std::string Usage();
};

}  // namespace Vantor::Quillan
