#pragma once
// Every file the game writes goes through an IFileSystem, so that a test can make any single step
// of a write fail (open, write, flush, close, rename) and show that no file is left half-written.
// Durable replacement of a file is WriteAtomically: write a temporary sibling, flush it to the
// disk, close it, then rename it over the target. A crash at any point leaves either the old file
// or the new one, never a torn mix; at worst a stale temporary stays behind. Temporary names are
// "<name>.tmp.<process>.<sequence>", unique to each write, so two writers of the same file (two
// processes, or two threads) never rename each other's half-written file into place.
//
// Implementations must be safe to call from several threads at once on different files (the save
// writer runs on its own thread).

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/FileResult.h"

namespace engine {

// A file being written, from OpenForWrite. Destroying it without Close closes it silently.
class IWritableFile {
public:
    virtual ~IWritableFile() = default;
    virtual FileStatus Write(std::string_view bytes) = 0;
    // Forces the written bytes to the disk (fsync).
    virtual FileStatus Flush() = 0;
    virtual FileStatus Close() = 0;
};

class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    // The whole file as bytes.
    virtual FileResult<std::string> ReadFile(const std::filesystem::path& path) = 0;
    virtual bool Exists(const std::filesystem::path& path) = 0;
    virtual bool IsFolder(const std::filesystem::path& path) = 0;
    // Names (not paths) of the entries of a folder, sorted.
    virtual FileResult<std::vector<std::string>> ListFolder(const std::filesystem::path& path) = 0;
    // Creates the folder and any missing parents; an existing folder is success.
    virtual FileStatus MakeFolders(const std::filesystem::path& path) = 0;
    // Renames, replacing an existing target; durable once it returns.
    virtual FileStatus Move(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Removes a file or an empty folder; a path that does not exist is success.
    virtual FileStatus Remove(const std::filesystem::path& path) = 0;
    // Creates or truncates a file for writing.
    virtual FileResult<std::unique_ptr<IWritableFile>> OpenForWrite(const std::filesystem::path& path) = 0;

    // Replaces the file's content through a temporary sibling (see the top of this header). On
    // failure the target is untouched and the temporary file is removed when possible.
    FileStatus WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

    // The temporary files of writes of path that are still there (a crash or a write under way),
    // the older "<name>.tmp" included; none when the folder cannot be listed.
    std::vector<std::filesystem::path> TemporariesOf(const std::filesystem::path& path);

    // folder/<stem><extension>, or with "-2", "-3", ... after the stem, the first that is not there.
    std::filesystem::path UnusedPath(const std::filesystem::path& folder, std::string_view stem,
                                     std::string_view extension);

    // A new temporary name for a write of path, never handed out before in this process.
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);
};

}  // namespace engine
