#pragma once
// Helpers of the save tests: key material of their own (TestSaveKeys.h), the data loader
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
#include "framework/loading/DataManager.h"
#include "services/save/SaveEncryption.h"
#include "tests/support/ForwardingFileSystem.h"
#include "tests/support/TestSaveKeys.h"

namespace savetest {

// The data loader over the repository's assets, one for every test, as the game has it.
Vantor::DataManager& ShippedData();
// Its "Local/NewUserData", the object it hands every caller.
std::shared_ptr<const Vantor::Quillan::NewUserData> ShippedTemplate();

// Flips the bits of one byte in the middle of the file.
void DamageFile(const std::filesystem::path& path);
std::string FileBytes(const std::filesystem::path& path);

// Passes everything to the real file system, except that while the gate is closed an
// OpenForWrite of a path containing the fragment waits until Open.
class GatedFileSystem final : public testsupport::ForwardingFileSystem {
public:
    void Close(std::string pathFragment);
    void Open();
    // Blocks until a write waits at the closed gate.
    void WaitUntilSomeoneWaits();

    engine::FileResult<std::unique_ptr<engine::IWritableFile>> OpenForWrite(const std::filesystem::path& path) override;

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool closed_ = false;
    bool waiting_ = false;
    std::string fragment_;
};

}  // namespace savetest
