#pragma once
// A file system that hands every call to another one: the base of test file systems that change
// one or two steps (hold a write at a gate, report a finished rename) and pass the rest through.

#include "engine/io/IFileSystem.h"
#include "engine/io/PosixFileSystem.h"

namespace testsupport {

class ForwardingFileSystem : public engine::IFileSystem {
public:
    explicit ForwardingFileSystem(engine::IFileSystem& inner = engine::PosixFileSystem::Shared()) : inner_(inner) {}

    engine::FileResult<std::string> ReadFile(const std::filesystem::path& path) override { return inner_.ReadFile(path); }
    bool Exists(const std::filesystem::path& path) override { return inner_.Exists(path); }
    bool IsFolder(const std::filesystem::path& path) override { return inner_.IsFolder(path); }
    engine::FileResult<std::vector<std::string>> ListFolder(const std::filesystem::path& path) override {
        return inner_.ListFolder(path);
    }
    engine::FileStatus MakeFolders(const std::filesystem::path& path) override { return inner_.MakeFolders(path); }
    engine::FileStatus Move(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return inner_.Move(from, to);
    }
    engine::FileStatus Remove(const std::filesystem::path& path) override { return inner_.Remove(path); }
    engine::FileResult<std::unique_ptr<engine::IWritableFile>> OpenForWrite(const std::filesystem::path& path) override {
        return inner_.OpenForWrite(path);
    }

private:
    engine::IFileSystem& inner_;
};

}  // namespace testsupport
