#pragma once
// A file system that passes everything to a real one, except the steps a test tells it to fail.
// A failed write first writes half of its bytes through, so the file on disk is really torn.
// Calls counts every attempt of a step, failed or not, in all or by path.

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/IFileSystem.h"
#include "engine/io/PosixFileSystem.h"

namespace testsupport {

class FaultyFileSystem final : public engine::IFileSystem {
public:
    explicit FaultyFileSystem(engine::IFileSystem& inner = engine::PosixFileSystem::Shared()) : inner_(inner) {}

    // The step fails for every path that contains pathFragment (every path when empty), the next
    // `times` times, or always with -1.
    void Fail(engine::FileStep step, std::string pathFragment = {}, int times = -1);
    void Clear();
    int Calls(engine::FileStep step) const;
    // The attempts of a step on paths that contain pathFragment.
    int Calls(engine::FileStep step, std::string_view pathFragment) const;

    engine::FileResult<std::string> ReadFile(const std::filesystem::path& path) override;
    bool Exists(const std::filesystem::path& path) override { return inner_.Exists(path); }
    bool IsFolder(const std::filesystem::path& path) override { return inner_.IsFolder(path); }
    engine::FileResult<std::vector<std::string>> ListFolder(const std::filesystem::path& path) override;
    engine::FileStatus MakeFolders(const std::filesystem::path& path) override;
    engine::FileStatus Move(const std::filesystem::path& from, const std::filesystem::path& to) override;
    engine::FileStatus Remove(const std::filesystem::path& path) override;
    engine::FileResult<std::unique_ptr<engine::IWritableFile>> OpenForWrite(const std::filesystem::path& path) override;

    // Counts the attempt; returns the injected error when this attempt must fail. Public for the
    // wrapped files.
    std::optional<engine::FileError> Attempt(engine::FileStep step, const std::filesystem::path& path);

private:
    struct Rule {
        engine::FileStep step;
        std::string pathFragment;
        int times;
    };

    engine::IFileSystem& inner_;
    mutable std::mutex mutex_;
    std::vector<Rule> rules_;
    std::map<engine::FileStep, int> calls_;
    std::vector<std::pair<engine::FileStep, std::string>> attempts_;
};

}  // namespace testsupport
