#pragma once
// AppOptions: the command line of the quillan executable. Every option is in one table, which both
// the parser and the help text read, so --help lists every option there is.
//
//   quillan --headless --frames 120 --data-dir /tmp/q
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
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assets;

    // The arguments after the program name.
    static AppOptions Parse(std::span<const std::string_view> arguments);
    static std::string Usage();
};

}  // namespace Vantor::Quillan
