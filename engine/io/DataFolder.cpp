#include "engine/io/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <mutex>
#include <optional>
#include <vector>

namespace engine {
namespace {

struct DataFolderState {
    std::mutex mutex;
    std::optional<std::filesystem::path> path;
};

DataFolderState& State() {
    static DataFolderState state;
    return state;
}

std::optional<std::filesystem::path> AbsoluteFrom(const std::optional<std::string>& value) {
    if (!value || value->empty()) return std::nullopt;
    std::filesystem::path path(*value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

std::filesystem::path HomeFolder(const Environment::Lookup& environment) {
    if (auto home = AbsoluteFrom(environment("HOME"))) return *home;
    std::vector<char> buffer(16 * 1024);
    passwd entry {};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
        return found->pw_dir;
    }
    return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path DataFolder::DefaultPath(const Environment::Lookup& environment) {
    if (auto base = AbsoluteFrom(environment("XDG_DATA_HOME"))) return *base / "quillan";
    return HomeFolder(environment) / ".local" / "share" / "quillan";
}

std::filesystem::path DataFolder::Path() {
    DataFolderState& state = State();
    const std::lock_guard lock(state.mutex);
    if (!state.path) state.path = DefaultPath(Environment::Process);
    return *state.path;
}

void DataFolder::SetPath(std::filesystem::path path) {
    DataFolderState& state = State();
    const std::lock_guard lock(state.mutex);
    state.path = std::move(path);
}

void DataFolder::ResetPath() {
    DataFolderState& state = State();
    const std::lock_guard lock(state.mutex);
    state.path.reset();
}

FileResult<DataFolderLock> DataFolder::Prepare(IFileSystem& files) { return Prepare(files, Path()); }

FileResult<DataFolderLock> DataFolder::Prepare(IFileSystem& files, const std::filesystem::path& folder) {
    if (FileStatus made = files.MakeFolders(folder); !made) return made.Error();
    FileResult<DataFolderLock> lock = DataFolderLock::Take(folder);
    if (!lock) return lock;
    const std::filesystem::path probe = folder / kProbeName;
    if (FileStatus written = files.WriteAtomically(probe, "ok"); !written) return written.Error();
    if (FileStatus removed = files.Remove(probe); !removed) return removed.Error();
    return lock;
}

}  // namespace engine

