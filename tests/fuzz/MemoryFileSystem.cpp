#include "tests/fuzz/MemoryFileSystem.h"

#include <cerrno>

namespace fuzz {
namespace {

engine::FileError Unsupported(engine::FileStep step, const std::filesystem::path& path) {
    return {step, path, {}, "not supported by the in-memory file system", ENOTSUP};
}

}  // namespace

engine::FileResult<std::string> MemoryFileSystem::ReadFile(const std::filesystem::path& path) {
    const auto found = files_.find(path);
    if (found == files_.end()) return engine::FileError{engine::FileStep::Read, path, {}, "No such file", ENOENT};
    return found->second;
}

engine::FileResult<std::vector<std::string>> MemoryFileSystem::ListFolder(const std::filesystem::path& path) {
    return Unsupported(engine::FileStep::List, path);
}

engine::FileStatus MemoryFileSystem::MakeFolders(const std::filesystem::path& path) {
    return Unsupported(engine::FileStep::MakeFolder, path);
}

engine::FileStatus MemoryFileSystem::Move(const std::filesystem::path& from, const std::filesystem::path&) {
    return Unsupported(engine::FileStep::Rename, from);
}

engine::FileStatus MemoryFileSystem::Remove(const std::filesystem::path& path) {
    files_.erase(path);
    return engine::FileOk();
}

engine::FileResult<std::unique_ptr<engine::IWritableFile>> MemoryFileSystem::OpenForWrite(
    const std::filesystem::path& path) {
    return Unsupported(engine::FileStep::Open, path);
}

}  // namespace fuzz
