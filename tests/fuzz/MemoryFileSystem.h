#pragma once
// A file system of files held in memory, for targets whose reader takes a path: the input is put
// in place as a file and read from there, without touching the disk. Only reading and removing
// are supported; every other operation fails as a file operation does.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/IFileSystem.h"

namespace fuzz {

class MemoryFileSystem final : public engine::IFileSystem {
public:
    void Put(const std::filesystem::path& path, std::string_view bytes) { files_[path] = std::string(bytes); }

    engine::FileResult<std::string> ReadFile(const std::filesystem::path& path) override;
    bool Exists(const std::filesystem::path& path) override { return files_.contains(path); }
    bool IsFolder(const std::filesystem::path&) override { return false; }
    engine::FileResult<std::vector<std::string>> ListFolder(const std::filesystem::path& path) override;
    engine::FileStatus MakeFolders(const std::filesystem::path& path) override;
    engine::FileStatus Move(const std::filesystem::path& from, const std::filesystem::path& to) override;
    engine::FileStatus Remove(const std::filesystem::path& path) override;
    engine::FileResult<std::unique_ptr<engine::IWritableFile>> OpenForWrite(const std::filesystem::path& path) override;

private:
    std::map<std::filesystem::path, std::string> files_;
};

}  // namespace fuzz
