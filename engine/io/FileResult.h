#pragma once
// The outcome of a file operation: a value, or a FileError naming the step that failed, the path
// and the system's reason. File failures are ordinary events (a full disk, a folder without write
// permission), so they travel as values; callers log the message or pass it on.

#include <filesystem>
#include <string>
#include <utility>
#include <variant>

#include "engine/core/Error.h"

namespace engine {

// The steps a file operation is made of; a test double can fail each one on its own.
enum class FileStep { Read, Open, Write, Flush, Close, Rename, Remove, MakeFolder, List, Lock };

const char* ToString(FileStep step);

struct FileError {
    FileStep step = FileStep::Read;
    std::filesystem::path path;
    std::filesystem::path target;  // the destination of a rename; empty otherwise
    std::string reason;            // the system's text, e.g. "No space left on device"
    int code = 0;                  // errno, 0 when not from the system

    bool NotFound() const;
    // A lock that another holder has (DataFolderLock).
    bool InUse() const;
    // "write failed for /d/Preferences.json.tmp: No space left on device"
    std::string Message() const;
};

template <typename T>
class FileResult {
public:
    FileResult(T value) : state_(std::move(value)) {}
    FileResult(FileError error) : state_(std::move(error)) {}

    bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    const T& Value() const& { return std::get<0>(Checked()); }
    T& Value() & { return std::get<0>(Checked()); }
    T&& Value() && { return std::get<0>(std::move(Checked())); }

    // Only valid on a failed result.
    const FileError& Error() const {
        if (Ok()) throw InvalidOperationError("FileResult::Error on a successful result");
        return std::get<1>(state_);
    }
    // Empty on success.
    std::string Message() const { return Ok() ? std::string() : Error().Message(); }

private:
    std::variant<T, FileError>& Checked() {
        if (!Ok()) throw InvalidOperationError("FileResult::Value on a failure: " + Error().Message());
        return state_;
    }
    const std::variant<T, FileError>& Checked() const {
        if (!Ok()) throw InvalidOperationError("FileResult::Value on a failure: " + Error().Message());
        return state_;
    }

    std::variant<T, FileError> state_;
};

// The result of an operation that yields nothing but success or a FileError.
using FileStatus = FileResult<std::monostate>;

inline FileStatus FileOk() { return FileStatus(std::monostate{}); }

}  // namespace engine
