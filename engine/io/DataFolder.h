#pragma once
// The persistent data folder: where saves, preferences, the device identifier and caches live.
// Default "$XDG_DATA_HOME/quillan", or "~/.local/share/quillan" when that is unset or not
// absolute; the executable's --data-dir replaces it through SetPath before anything reads it.
// Prepare runs once at start: it creates the folder and proves that a file can be written there,
// so an unusable folder is one clear error at start rather than a failed save much later.

#include <filesystem>

#include "engine/core/Environment.h"
#include "engine/io/FileResult.h"
#include "engine/io/IFileSystem.h"

namespace engine {

class DataFolder {
public:
    static std::filesystem::path Path();
    static void SetPath(std::filesystem::path path);
    // Back to the default (tests).
    static void ResetPath();

    static std::filesystem::path DefaultPath(const Environment::Lookup& environment);

    // Creates the folder and writes, then removes, a probe file through the given file system.
    static FileStatus Prepare(IFileSystem& files);
    static FileStatus Prepare(IFileSystem& files, const std::filesystem::path& folder);

    static constexpr const char* kProbeName = ".write-check";
};

}  // namespace engine
