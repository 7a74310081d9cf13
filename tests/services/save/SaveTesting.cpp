/*
 * Implements the shared helpers of the save tests: the loader over the real assets, whole-file
 * reads and edits, and a gate that stops a writer at OpenForWrite. The gate has one mutex and one
 * condition variable for both directions: the writer announces that it waits, and the test
 * announces that the gate is open.
 */
#include "tests/services/save/SaveTesting.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/resources/Resources.h"
#include "services/save/DatabaseService.h"

namespace savetest {

using Vantor::Quillan::NewUserData;

Vantor::DataManager& ShippedData() {
    // Built on the first call and destroyed after the loader, which holds a pointer to it.
    static engine::Resources resources(engine::PosixFileSystem::Shared(), QUILLAN_SOURCE_DIR "/assets");
    static Vantor::DataManager data(Vantor::DataManager::FileFormat::Json, &resources);
    return data;
}

std::shared_ptr<const NewUserData> ShippedTemplate() {
    auto shipped = ShippedData().Load<NewUserData>(Vantor::Quillan::DatabaseService::NewUserDataPath);
    // Throws because ASSERT can't be used in a function that returns a value.
    if (!shipped) throw std::runtime_error("the new-player template did not load");
    return shipped;
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // A missing or empty file gives an empty string, not an error.
    bytes << in.rdbuf();
    return bytes.str();
}

void DamageFile(const std::filesystem::path& path) {
    std::string bytes = FileBytes(path);
    // ASSERT returns from this helper only; the calling test goes on unless it checks for the
    // failure.
    ASSERT_FALSE(bytes.empty()) << path;
    // Inverting all eight bits always gives a different byte. In a 43-byte file it is the one at
    // index 21.
    bytes[bytes.size() / 2] = static_cast<char>(~bytes[bytes.size() / 2]);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void GatedFileSystem::Close(std::string pathFragment) {
    const std::lock_guard lock(mutex_);
    closed_ = true;
    fragment_ = std::move(pathFragment);
}

void GatedFileSystem::Open() {
    const std::lock_guard lock(mutex_);
    closed_ = false;
    changed_.notify_all();
}

void GatedFileSystem::WaitUntilSomeoneWaits() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_; });
}

engine::FileResult<std::unique_ptr<engine::IWritableFile>> GatedFileSystem::OpenForWrite(
    const std::filesystem::path& path) {
    {
        std::unique_lock lock(mutex_);
        // An empty fragment is found in every path and so holds every write.
        if (closed_ && path.string().find(fragment_) != std::string::npos) {
            waiting_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return !closed_; });
            waiting_ = false;
        }
    }
    // Runs after the mutex is released, so a slow open doesn't block Open or Close.
    return ForwardingFileSystem::OpenForWrite(path);
}

}  // namespace savetest
