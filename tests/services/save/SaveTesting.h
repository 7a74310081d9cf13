#pragma once
// Helpers of the save tests: key material of their own (never the shipped one), the data loader
// over the shipped assets, a file system that holds a chosen write until the test lets it
// go, and small file edits.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "data/documents/NewUserData.h"
#include "engine/io/IFileSystem.h"
#include "engine/io/PosixFileSystem.h"
#include "framework/utility/DataManager.h"
#include "services/save/SaveEncryption.h"

namespace savetest {

std::vector<std::uint8_t> TestKey();
std::vector<std::uint8_t> TestIv();
// A SaveEncryption over TestKey and TestIv.
std::shared_ptr<const Vantor::Quillan::SaveEncryption> TestEncryption(bool useEncryption);

// The data loader over the repository's assets, one for every test, as the game has it.
Vantor::DataManager& ShippedData();
// Its "Local/NewUserData", the object it hands every caller.
std::shared_ptr<const Vantor::Quillan::NewUserData> ShippedTemplate();

// Flips the bits of one byte in the middle of the file.
void DamageFile(const std::filesystem::path& path);
std::string FileBytes(const std::filesystem::path& path);

// Passes everything to the real file system, except that while the gate is closed an
// OpenForWrite of a path containing the fragment waits until Open.
class GatedFileSystem final : public engine::IFileSystem {
public:
    void Close(std::string pathFragment);
    void Open();
    // Blocks until a write waits at the closed gate.
    void WaitUntilSomeoneWaits();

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
    engine::FileResult<std::unique_ptr<engine::IWritableFile>> OpenForWrite(const std::filesystem::path& path) override;

private:
    engine::PosixFileSystem& inner_ = engine::PosixFileSystem::Shared();
    std::mutex mutex_;
    std::condition_variable changed_;
    bool closed_ = false;
    bool waiting_ = false;
    std::string fragment_;
};

}  // namespace savetest
