#include "engine/io/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

FileError SystemError(FileStep step, const std::filesystem::path& path, int code,
                      const std::filesystem::path& target = {}) {
    return FileError{step, path, target, std::strerror(code), code};
}

FileError SystemError(FileStep step, const std::filesystem::path& path, const std::error_code& error) {
    return FileError{step, path, {}, error.message(), error.value()};
}

class PosixWritableFile final : public IWritableFile {
public:
    PosixWritableFile(int descriptor, std::filesystem::path path) : fd_(descriptor), path_(std::move(path)) {}
    ~PosixWritableFile() override {
        if (fd_ >= 0) ::close(fd_);
    }

    FileStatus Write(std::string_view bytes) override {
        if (fd_ < 0) return FileError{FileStep::Write, path_, {}, "file is closed", EBADF};
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR) continue;
                return SystemError(FileStep::Write, path_, errno);
            }
            bytes.remove_prefix(static_cast<size_t>(written));
        }
        return FileOk();
    }

    FileStatus Flush() override {
        if (fd_ < 0) return FileError{FileStep::Flush, path_, {}, "file is closed", EBADF};
        if (::fsync(fd_) != 0) return SystemError(FileStep::Flush, path_, errno);
        return FileOk();
    }

    FileStatus Close() override {
        if (fd_ < 0) return FileOk();
        const int descriptor = fd_;
        fd_ = -1;
        // The descriptor is released even when close reports an error, so it is never retried.
        if (::close(descriptor) != 0 && errno != EINTR) return SystemError(FileStep::Close, path_, errno);
        return FileOk();
    }

private:
    int fd_;
    std::filesystem::path path_;
};

// Makes a completed rename durable. Some file systems refuse fsync on a folder; the rename
// itself has happened by then, so that is not reported.
void SyncFolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

PosixFileSystem& PosixFileSystem::Shared() {
    static PosixFileSystem instance;
    return instance;
}

FileResult<std::string> PosixFileSystem::ReadFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return SystemError(FileStep::Read, path, errno);
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return SystemError(FileStep::Read, path, EISDIR);
    }
    std::string content;
    if (info.st_size > 0) content.reserve(static_cast<size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            const int code = errno;
            ::close(fd);
            return SystemError(FileStep::Read, path, code);
        }
        content.append(buffer, static_cast<size_t>(count));
    }
    ::close(fd);
    return content;
}

bool PosixFileSystem::Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool PosixFileSystem::IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

FileResult<std::vector<std::string>> PosixFileSystem::ListFolder(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::directory_iterator it(path, error);
    if (error) return SystemError(FileStep::List, path, error);
    std::vector<std::string> names;
    for (const std::filesystem::directory_iterator end; it != end; it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    if (error) return SystemError(FileStep::List, path, error);
    std::sort(names.begin(), names.end());
    return names;
}

FileStatus PosixFileSystem::MakeFolders(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) return SystemError(FileStep::MakeFolder, path, error);
    // create_directories reports success for an existing non-folder on some paths; be exact.
    if (!std::filesystem::is_directory(path, error)) return SystemError(FileStep::MakeFolder, path, ENOTDIR);
    return FileOk();
}

FileStatus PosixFileSystem::Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return SystemError(FileStep::Rename, from, errno, to);
    SyncFolderOf(to);
    return FileOk();
}

FileStatus PosixFileSystem::Remove(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) return SystemError(FileStep::Remove, path, error);
    return FileOk();
}

FileResult<std::unique_ptr<IWritableFile>> PosixFileSystem::OpenForWrite(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return SystemError(FileStep::Open, path, errno);
    return std::unique_ptr<IWritableFile>(std::make_unique<PosixWritableFile>(fd, path));
}

}  // namespace engine
