#include "tests/support/FaultyFileSystem.h"

#include <cerrno>
#include <cstring>

namespace testsupport {
namespace {

class FaultyWritableFile final : public engine::IWritableFile {
public:
    FaultyWritableFile(FaultyFileSystem& owner, std::unique_ptr<engine::IWritableFile> inner, std::filesystem::path path)
        : owner_(owner), inner_(std::move(inner)), path_(std::move(path)) {}

    engine::FileStatus Write(std::string_view bytes) override {
        if (auto error = owner_.Attempt(engine::FileStep::Write, path_)) {
            inner_->Write(bytes.substr(0, bytes.size() / 2));
            return *error;
        }
        return inner_->Write(bytes);
    }
    engine::FileStatus Flush() override {
        if (auto error = owner_.Attempt(engine::FileStep::Flush, path_)) return *error;
        return inner_->Flush();
    }
    engine::FileStatus Close() override {
        if (auto error = owner_.Attempt(engine::FileStep::Close, path_)) {
            inner_->Close();
            return *error;
        }
        return inner_->Close();
    }

private:
    FaultyFileSystem& owner_;
    std::unique_ptr<engine::IWritableFile> inner_;
    std::filesystem::path path_;
};

}  // namespace

void FaultyFileSystem::Fail(engine::FileStep step, std::string pathFragment, int times) {
    const std::lock_guard lock(mutex_);
    rules_.push_back({step, std::move(pathFragment), times});
}

void FaultyFileSystem::Clear() {
    const std::lock_guard lock(mutex_);
    rules_.clear();
}

int FaultyFileSystem::Calls(engine::FileStep step) const {
    const std::lock_guard lock(mutex_);
    const auto it = calls_.find(step);
    return it == calls_.end() ? 0 : it->second;
}

int FaultyFileSystem::Calls(engine::FileStep step, std::string_view pathFragment) const {
    const std::lock_guard lock(mutex_);
    int count = 0;
    for (const auto& [attempted, path] : attempts_) {
        if (attempted == step && path.find(pathFragment) != std::string::npos) ++count;
    }
    return count;
}

std::optional<engine::FileError> FaultyFileSystem::Attempt(engine::FileStep step, const std::filesystem::path& path) {
    const std::lock_guard lock(mutex_);
    ++calls_[step];
    attempts_.emplace_back(step, path.string());
    for (Rule& rule : rules_) {
        if (rule.step != step || rule.times == 0) continue;
        if (!rule.pathFragment.empty() && path.string().find(rule.pathFragment) == std::string::npos) continue;
        if (rule.times > 0) --rule.times;
        const int code = step == engine::FileStep::Write ? ENOSPC : EIO;
        return engine::FileError{step, path, {}, std::string(std::strerror(code)) + " (injected)", code};
    }
    return std::nullopt;
}

engine::FileResult<std::string> FaultyFileSystem::ReadFile(const std::filesystem::path& path) {
    if (auto error = Attempt(engine::FileStep::Read, path)) return *error;
    return inner_.ReadFile(path);
}

engine::FileResult<std::vector<std::string>> FaultyFileSystem::ListFolder(const std::filesystem::path& path) {
    if (auto error = Attempt(engine::FileStep::List, path)) return *error;
    return inner_.ListFolder(path);
}

engine::FileStatus FaultyFileSystem::MakeFolders(const std::filesystem::path& path) {
    if (auto error = Attempt(engine::FileStep::MakeFolder, path)) return *error;
    return inner_.MakeFolders(path);
}

engine::FileStatus FaultyFileSystem::Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (auto error = Attempt(engine::FileStep::Rename, from)) {
        error->target = to;
        return *error;
    }
    return inner_.Move(from, to);
}

engine::FileStatus FaultyFileSystem::Remove(const std::filesystem::path& path) {
    if (auto error = Attempt(engine::FileStep::Remove, path)) return *error;
    return inner_.Remove(path);
}

engine::FileResult<std::unique_ptr<engine::IWritableFile>> FaultyFileSystem::OpenForWrite(
    const std::filesystem::path& path) {
    if (auto error = Attempt(engine::FileStep::Open, path)) return *error;
    auto opened = inner_.OpenForWrite(path);
    if (!opened) return opened.Error();
    return std::unique_ptr<engine::IWritableFile>(
        std::make_unique<FaultyWritableFile>(*this, std::move(opened).Value(), path));
}

}  // namespace testsupport
