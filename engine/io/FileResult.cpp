#include "engine/io/FileResult.h"

#include <cerrno>

namespace engine {

const char* ToString(FileStep step) {
    switch (step) {
        case FileStep::Read: return "read";
        case FileStep::Open: return "open";
        case FileStep::Write: return "write";
        case FileStep::Flush: return "flush";
        case FileStep::Close: return "close";
        case FileStep::Rename: return "rename";
        case FileStep::Remove: return "remove";
        case FileStep::MakeFolder: return "make folder";
        case FileStep::List: return "list";
        case FileStep::Lock: return "lock";
    }
    return "file operation";
}

bool FileError::NotFound() const { return code == ENOENT; }

bool FileError::InUse() const { return step == FileStep::Lock && code == EWOULDBLOCK; }

std::string FileError::Message() const {
    std::string text = std::string(ToString(step)) + " failed for " + path.string();
    if (!target.empty()) text += " -> " + target.string();
    if (!reason.empty()) text += ": " + reason;
    return text;
}

}  // namespace engine
