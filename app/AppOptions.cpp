#include "app/AppOptions.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Error.h"

namespace Vantor::Quillan {
namespace {

enum class Id {
    Headless,
    Window,
    Frames,
    Realtime,
    DataDir,
    Assets,
    Screenshot,
    ScreenshotFrame,
    DrawReport,
    InputScript,
    Font,
    Verbose,
    CheckAssets,
    Help
};

struct Option {
    Id id;
    std::string_view name;
    std::string_view shortName;
    std::string_view argument;  // empty for a switch
    std::string_view help;
};

constexpr Option kOptions[] = {
    {Id::Headless, "--headless", "", "", "run without a window (default: in a window, which needs a display)"},
    {Id::Window, "--window", "", "WxH", "open the window W x H (default: 540x960); the game is letterboxed in it"},
    {Id::Frames, "--frames", "", "N", "run N frames, then quit (default: until quit, Ctrl-C, SIGTERM or SIGHUP)"},
    {Id::Realtime, "--realtime", "", "", "pace every frame to the wall clock (default: as fast as it goes)"},
    {Id::DataDir, "--data-dir", "", "DIR",
     "keep saves and preferences in DIR, one running game at a time (default: $XDG_DATA_HOME/quillan)"},
    {Id::Assets, "--assets", "", "DIR", "read the game's assets from DIR (default: the source tree's assets/)"},
    {Id::Screenshot, "--screenshot", "", "FILE.png",
     "write a picture of the last frame (or of --screenshot-frame) to FILE.png: 540 x 960 headless, the window's "
     "size in a window"},
    {Id::ScreenshotFrame, "--screenshot-frame", "", "N", "take the screenshot and the draw report at frame N"},
    {Id::DrawReport, "--draw-report", "", "FILE.json",
     "write what that frame draws to FILE.json: panels, texts and their coloured runs, images, buttons, meshes"},
    {Id::InputScript, "--input-script", "", "FILE",
     "replay FILE: one event a line, 'FRAME tap X Y', press X Y, move X Y, release, key back|enter|backspace, "
     "text WORDS; positions on the 1080 x 1920 reference screen from its lower left, y up; '#' starts a comment"},
    {Id::Font, "--font", "", "FILE",
     "lay texts out and draw them in FILE (default: fonts-wqy-microhei's /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)"},
    {Id::Verbose, "--verbose", "", "", "log more, from Info up, to stderr (default: errors only)"},
    {Id::CheckAssets, "--check-assets", "", "",
     "check the game's content (see --assets): list every broken reference, exit 1 if any"},
    {Id::Help, "--help", "-h", "", "show this help and exit"},
};

const Option* Find(std::string_view name) {
    for (const Option& option : kOptions) {
        if (name == option.name || (!option.shortName.empty() && name == option.shortName)) return &option;
    }
    return nullptr;
}

uint64_t ParseFrames(const Option& option, std::string_view text) {
    uint64_t frames = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    if (error != std::errc() || end != text.data() + text.size() || frames == 0) {
        throw engine::ArgumentError(std::string(option.name) + " needs a whole number of frames above 0, not '" +
                                    std::string(text) + "'");
    }
    return frames;
}

// "720x1280": both at least 1 and at most 16384.
void ParseWindow(AppOptions& options, const Option& option, std::string_view text) {
    const size_t cross = text.find('x');
    int width = 0, height = 0;
    const auto whole = [](std::string_view part, int& value) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return !part.empty() && error == std::errc() && end == part.data() + part.size() && value >= 1 && value <= 16384;
    };
    if (cross == std::string_view::npos || !whole(text.substr(0, cross), width) || !whole(text.substr(cross + 1), height)) {
        throw engine::ArgumentError(std::string(option.name) + " needs a size such as 540x960, not '" +
                                    std::string(text) + "'");
    }
    options.windowWidth = width;
    options.windowHeight = height;
}

std::filesystem::path ParsePath(const Option& option, std::string_view text, std::string_view what) {
    if (text.empty()) throw engine::ArgumentError(std::string(option.name) + " needs " + std::string(what));
    return std::filesystem::path(text);
}

void Apply(AppOptions& options, const Option& option, std::string_view value) {
    switch (option.id) {
        case Id::Headless: options.headless = true; break;
        case Id::Window: ParseWindow(options, option, value); break;
        case Id::Frames: options.frames = ParseFrames(option, value); break;
        case Id::Realtime: options.realtime = true; break;
        case Id::DataDir: options.dataDir = ParsePath(option, value, "a folder"); break;
        case Id::Assets: options.assets = ParsePath(option, value, "a folder"); break;
        case Id::Screenshot: options.screenshot = ParsePath(option, value, "a file"); break;
        case Id::ScreenshotFrame: options.screenshotFrame = ParseFrames(option, value); break;
        case Id::DrawReport: options.drawReport = ParsePath(option, value, "a file"); break;
        case Id::InputScript: options.inputScript = ParsePath(option, value, "a file"); break;
        case Id::Font: options.font = ParsePath(option, value, "a file"); break;
        case Id::Verbose: options.verbose = true; break;
        case Id::CheckAssets: options.checkAssets = true; break;
        case Id::Help: options.help = true; break;
    }
}

}  // namespace

AppOptions AppOptions::Parse(std::span<const std::string_view> arguments) {
    AppOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const Option* option = Find(name);
        if (!option) {
            const std::string what = argument.starts_with("-") ? "unknown option" : "unexpected argument";
            throw engine::ArgumentError(what + " '" + std::string(argument) + "'");
        }
        std::string_view value;
        if (option->argument.empty()) {
            if (equals != std::string_view::npos) {
                throw engine::ArgumentError(std::string(option->name) + " takes no value");
            }
        } else if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            throw engine::ArgumentError(std::string(option->name) + " needs " + std::string(option->argument));
        }
        Apply(options, *option, value);
    }
    return options;
}

std::string AppOptions::Usage() {
    std::string text =
        "Usage: quillan [--headless] [options]\n       quillan --check-assets [--assets DIR]\n\nOptions:\n";
    for (const Option& option : kOptions) {
        std::string left = "  ";
        left += option.name;
        if (!option.argument.empty()) left.append(" ").append(option.argument);
        if (!option.shortName.empty()) left.append(", ").append(option.shortName);
        left.resize(std::max<size_t>(left.size() + 2, 20), ' ');
        text += left + std::string(option.help) + "\n";
    }
    text +=
        "\nIn the window the left mouse button is a finger; Ctrl held while dragging adds a second finger,\n"
        "mirrored about the press point, to pinch; Escape is the phone's back key.\n"
        "\nCtrl-C, SIGTERM and SIGHUP (the terminal closed) quit the game, which writes the preferences;\n"
        "a second Ctrl-C or SIGTERM quits at once, without writing them.\n";
    return text;
}

}  // namespace Vantor::Quillan
