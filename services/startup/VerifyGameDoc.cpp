#include "services/startup/VerifyGameDoc.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "data/documents/Version.h"
#include "engine/core/TypeBuilder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/loop/Runtime.h"
#include "engine/text/Format.h"
#include "framework/log/EngineLogger.h"
#include "services/save/EncryptionService.h"
#include "services/save/SaveHelper.h"
#include "services/startup/QuitMessageBox.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.VerifyGameDoc"};
constexpr const char* kVersionFile = "Version.json";

// The parts of a dotted version without their leading zeros, or none when the text is not
// digits separated by single dots. Parts stay text, so no number is too long to compare.
std::optional<std::vector<std::string_view>> Parts(std::string_view version) {
    std::vector<std::string_view> parts;
    for (;;) {
        const size_t dot = version.find('.');
        std::string_view part = version.substr(0, dot);
        if (part.empty() || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
        part.remove_prefix(std::min(part.find_first_not_of('0'), part.size() - 1));
        parts.push_back(part);
        if (dot == std::string_view::npos) return parts;
        version.remove_prefix(dot + 1);
    }
}

// Numbers of any length, written without leading zeros: the longer is larger, then by digits.
int CompareNumbers(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int order = a.compare(b);
    return (order > 0) - (order < 0);
}

}  // namespace

ENGINE_REGISTER(VerifyGameDoc)

void VerifyGameDoc::Describe(engine::TypeBuilder<VerifyGameDoc>& t) {
    t.Field("messageBoxName", &VerifyGameDoc::messageBoxName);
}

bool VerifyGameDoc::CanOpen(std::string_view saveVersion) {
    if (saveVersion.empty()) return true;
    const auto save = Parts(saveVersion);
    if (!save) return false;
    const auto current = Parts(Version::CurrentVersion);
    const size_t count = std::max(save->size(), current->size());
    for (size_t i = 0; i < count; ++i) {
        const std::string_view mine = i < current->size() ? (*current)[i] : "0";
        const std::string_view theirs = i < save->size() ? (*save)[i] : "0";
        if (const int order = CompareNumbers(theirs, mine); order != 0) return order < 0;
    }
    return true;
}

void VerifyGameDoc::StartTask() {
    const std::filesystem::path path = engine::Format("{0}/{1}", engine::DataFolder::Path().string(), kVersionFile);
    engine::IFileSystem& files = engine::PosixFileSystem::Shared();
    std::unique_ptr<Version> version;
    if (files.Exists(path)) {
        const EncryptionService* keys = EncryptionService::Instance();
        if (const auto encryption = keys ? keys->Encryption() : nullptr) {
            version = SaveHelper::Load<Version>(path, *encryption, files);
        }
    }
    if (version && !CanOpen(version->saveVersion)) {
        logger.Error("Invalid save version {0}, path = {1}", version->saveVersion, path.string());
        VerifyGameSaveDocFailed();
        return;
    }
    done_ = true;
    progress_ = 1;
}

void VerifyGameDoc::VerifyGameSaveDocFailed() {
    if (QuitMessageBox::Open(messageBoxName, "版本错误", "游戏低版本不能使用高版本存档！")) return;
    logger.Error("The save is of a newer version of the game and no box can say so: quitting, the save left as it is");
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->RequestQuit();
}

}  // namespace Vantor::Quillan
