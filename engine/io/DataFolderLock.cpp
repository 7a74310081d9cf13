#include "engine/io/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {
namespace {

FileError LockError(const std::filesystem::path& file, int code) {
    return FileError{FileStep::Lock, file, {}, std::strerror(code), code};
}

}  // namespace

FileResult<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    // No O_TRUNC: opening the file of a running game changes nothing in its folder.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return LockError(file, errno);
    // flock rather than fcntl locks: those belong to the process and would be dropped when any of its
    // descriptors on the file closed, and they would not refuse a second lock in the same process.
    int status;
    do {
        status = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (status != 0 && errno == EINTR);
    if (status != 0) {
        const int code = errno;
        ::close(fd);
        return LockError(file, code);
    }
    return DataFolderLock(fd, folder);
}

DataFolderLock::DataFolderLock(int descriptor, std::filesystem::path folder)
    : fd_(descriptor), folder_(std::move(folder)) {}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), folder_(std::move(other.folder_)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        folder_ = std::move(other.folder_);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() { Release(); }

// Closing the only descriptor of the open file drops the lock.
void DataFolderLock::Release() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

}  // namespace engine
