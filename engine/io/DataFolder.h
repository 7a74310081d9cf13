#pragma once
// The persistent data folder: where saves, preferences, the device identifier and caches live.
// Default "$XDG_DATA_HOME/quillan", or "~/.local/share/quillan" when that is unset or not
// absolute; the executable's --data-dir replaces it through SetPath before anything reads it.
// Prepare runs once at start: it creates the folder, takes its lock (one running game per folder,
// DataFolderLock.h) and proves that a file can be written there, so an unusable or busy folder is
// one clear error at start rather than a failed or lost save much later.

#include <filesystem>

#include "engine/core/Environment.h"
#include "engine/io/DataFolderLock.h"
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

    // Creates the folder, locks it, then writes and removes a probe file through the given file
    // system. The lock is the caller's to hold for the run; when another holder has it, nothing is
    // written (the error is InUse()).
    static FileResult<DataFolderLock> Prepare(IFileSystem& files);
    static FileResult<DataFolderLock> Prepare(IFileSystem& files, const std::filesystem::path& folder);

    static constexpr const char* kProbeName = ".write-check";
};

}  // namespace engine
