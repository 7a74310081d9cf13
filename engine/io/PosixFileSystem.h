#pragma once
// The real file system, through POSIX calls. Writes go straight to the kernel (no user-space
// buffering), Flush is fsync, and Move syncs the folder after the rename so that the new name
// survives a power cut as well.

#include "engine/io/IFileSystem.h"

namespace engine {

class PosixFileSystem final : public IFileSystem {
public:
    // One shared instance for code that is not handed a file system; it holds no state.
    static PosixFileSystem& Shared();

    FileResult<std::string> ReadFile(const std::filesystem::path& path) override;
    bool Exists(const std::filesystem::path& path) override;
    bool IsFolder(const std::filesystem::path& path) override;
    FileResult<std::vector<std::string>> ListFolder(const std::filesystem::path& path) override;
    FileStatus MakeFolders(const std::filesystem::path& path) override;
    FileStatus Move(const std::filesystem::path& from, const std::filesystem::path& to) override;
    FileStatus Remove(const std::filesystem::path& path) override;
    FileResult<std::unique_ptr<IWritableFile>> OpenForWrite(const std::filesystem::path& path) override;
};

}  // namespace engine
