#pragma once
// DataFolderLock: one running game's claim on its data folder, held for the whole run. It is an
// advisory lock (flock) on the empty file ".lock" inside the folder; while one holder has it, a
// second one, in this process or another, is refused at once. The kernel drops the lock when the
// holder's process ends, however it ends, so a killed game never leaves the folder locked. The lock
// file stays in the folder: removing it would let two processes lock two different files.

#include <filesystem>

#include "engine/io/FileResult.h"

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* kFileName = ".lock";

    // The folder's lock; a failure has the step Lock, and InUse() when another holder has it.
    static FileResult<DataFolderLock> Take(const std::filesystem::path& folder);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    // Releases the lock.
    ~DataFolderLock();

    const std::filesystem::path& Folder() const { return folder_; }

private:
    DataFolderLock(int descriptor, std::filesystem::path folder);
    void Release();

    int fd_ = -1;
    std::filesystem::path folder_;
};

}  // namespace engine
