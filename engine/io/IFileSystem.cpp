#include "engine/io/IFileSystem.h"

#include <unistd.h>

#include <atomic>
#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";

}  // namespace

std::filesystem::path IFileSystem::TemporaryPathFor(const std::filesystem::path& path) {
    static std::atomic<std::uint64_t> sequence{0};
    std::filesystem::path temporary = path;
    temporary += std::string(kTemporarySuffix) + "." + std::to_string(::getpid()) + "." +
                 std::to_string(sequence.fetch_add(1, std::memory_order_relaxed) + 1);
    return temporary;
}

std::vector<std::filesystem::path> IFileSystem::TemporariesOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    const auto names = ListFolder(folder.empty() ? std::filesystem::path(".") : folder);
    if (!names) return {};
    const std::string prefix = path.filename().string() + std::string(kTemporarySuffix);
    std::vector<std::filesystem::path> found;
    for (const std::string& name : names.Value()) {
        if (name == prefix || name.starts_with(prefix + ".")) found.push_back(folder / name);
    }
    return found;
}

std::filesystem::path IFileSystem::UnusedPath(const std::filesystem::path& folder, std::string_view stem,
                                              std::string_view extension) {
    std::filesystem::path path = folder / (std::string(stem) + std::string(extension));
    for (int n = 2; Exists(path); ++n) {
        path = folder / (std::string(stem) + "-" + std::to_string(n) + std::string(extension));
    }
    return path;
}

FileStatus IFileSystem::WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = TemporaryPathFor(path);
    auto opened = OpenForWrite(temporary);
    if (!opened) return opened.Error();

    IWritableFile& file = *opened.Value();
    FileStatus status = file.Write(bytes);
    if (status) status = file.Flush();
    if (status) {
        status = file.Close();
    } else {
        file.Close();
    }
    if (status) status = Move(temporary, path);
    if (!status) Remove(temporary);
    return status;
}

}  // namespace engine
