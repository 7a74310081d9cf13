#include "engine/io/IFileSystem.h"

namespace engine {

std::filesystem::path IFileSystem::TemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

FileStatus IFileSystem::WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = TemporaryPathFor(path);
    auto opened = OpenForWrite(temporary);
    if (!opened) return opened.Error();

    IWritableFile& file = *opened.Value();
    FileStatus status = file.Write(bytes);
    if (status) status = file.Flush();
    if (status) {
        status = file.Close();
    } else {
        file.Close();
    }
    if (status) status = Move(temporary, path);
    if (!status) Remove(temporary);
    return status;
}

}  // namespace engine
