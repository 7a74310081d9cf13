#include "app/AppOptions.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Error.h"

namespace Vantor::Quillan {
namespace {

enum class Id { Headless, Frames, Realtime, DataDir, Assets, Verbose, CheckAssets, Help };

struct Option {
    Id id;
    std::string_view name;
    std::string_view shortName;
    std::string_view argument;  // empty for a switch
    std::string_view help;
};

constexpr Option kOptions[] = {
    {Id::Headless, "--headless", "", "", "run without a window (the only front end so far)"},
    {Id::Frames, "--frames", "", "N", "run N frames, then quit (default: until quit, Ctrl-C, SIGTERM or SIGHUP)"},
    {Id::Realtime, "--realtime", "", "", "pace every frame to the wall clock (default: as fast as it goes)"},
    {Id::DataDir, "--data-dir", "", "DIR",
     "keep saves and preferences in DIR, one running game at a time (default: $XDG_DATA_HOME/quillan)"},
    {Id::Assets, "--assets", "", "DIR", "read the game's assets from DIR (default: the source tree's assets/)"},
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

uint64_t ParseFrames(std::string_view text) {
    uint64_t frames = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    if (error != std::errc() || end != text.data() + text.size() || frames == 0) {
        throw engine::ArgumentError("--frames needs a whole number of frames above 0, not '" + std::string(text) + "'");
    }
    return frames;
}

std::filesystem::path ParseFolder(const Option& option, std::string_view text) {
    if (text.empty()) throw engine::ArgumentError(std::string(option.name) + " needs a folder");
    return std::filesystem::path(text);
}

void Apply(AppOptions& options, const Option& option, std::string_view value) {
    switch (option.id) {
        case Id::Headless: options.headless = true; break;
        case Id::Frames: options.frames = ParseFrames(value); break;
        case Id::Realtime: options.realtime = true; break;
        case Id::DataDir: options.dataDir = ParseFolder(option, value); break;
        case Id::Assets: options.assets = ParseFolder(option, value); break;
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
        "Usage: quillan --headless [options]\n       quillan --check-assets [--assets DIR]\n\nOptions:\n";
    for (const Option& option : kOptions) {
        std::string left = "  ";
        left += option.name;
        if (!option.argument.empty()) left.append(" ").append(option.argument);
        if (!option.shortName.empty()) left.append(", ").append(option.shortName);
        left.resize(std::max<size_t>(left.size() + 2, 20), ' ');
        text += left + std::string(option.help) + "\n";
    }
    text +=
        "\nCtrl-C, SIGTERM and SIGHUP (the terminal closed) quit the game, which writes the preferences;\n"
        "a second Ctrl-C or SIGTERM quits at once, without writing them.\n";
    return text;
}

}  // namespace Vantor::Quillan
