#pragma once
// JSON files on disk and directory walks, through the engine's file interface (the real file
// system unless a caller passes another, as tests do).
//
// SaveToJson writes indented JSON with enumeration names as UTF-8 without a byte-order mark, and
// replaces the file atomically (a temporary sibling, then a rename), so a failed or interrupted
// save leaves the previous file. LoadFromJson honours a leading byte-order mark. File failures are
// results (engine::FileStatus / FileResult); content that is not the expected JSON throws
// engine::DecodeError, as JsonExtension does.

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/io/FileResult.h"
#include "engine/io/IFileSystem.h"
#include "engine/io/PosixFileSystem.h"
#include "framework/json/JsonExtension.h"

namespace Vantor {

class FileUtility {
public:
    // Creates the folder part of path when it is not empty and does not exist yet.
    static engine::FileStatus PrepareOutputPath(const std::filesystem::path& path,
                                                engine::IFileSystem& files = engine::PosixFileSystem::Shared());

    static engine::FileStatus SaveToJson(const engine::Object& obj, const std::filesystem::path& path,
                                         engine::IFileSystem& files = engine::PosixFileSystem::Shared());

    template <class T>
    static engine::FileResult<std::unique_ptr<T>> LoadFromJson(
        const std::filesystem::path& path, engine::IFileSystem& files = engine::PosixFileSystem::Shared()) {
        auto text = files.ReadFile(path);
        if (!text) return text.Error();
        return JsonExtension::FromJson<T>(text.Value());
    }

    // Appends every file below the folder: its own files first, in the order the file system lists
    // them and each only if not listed already, then each subfolder in turn, depth first.
    static engine::FileStatus GetFileListFromDirectory(const std::filesystem::path& targetDirectory,
                                                       std::vector<std::filesystem::path>& fileList,
                                                       engine::IFileSystem& files = engine::PosixFileSystem::Shared());
};

}  // namespace Vantor
