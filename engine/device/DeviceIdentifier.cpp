#include "engine/device/DeviceIdentifier.h"

#include <cstdint>
#include <mutex>
#include <optional>

#include "engine/crypto/Crypto.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/log/Log.h"
#include "engine/text/TextTrim.h"

namespace engine {
namespace {

constexpr size_t kLength = 32;

}  // namespace

std::string DeviceIdentifier::Generate() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string identifier;
    identifier.reserve(kLength);
    for (const std::uint8_t byte : Crypto::RandomBytes(kLength / 2)) {
        identifier += kDigits[byte >> 4];
        identifier += kDigits[byte & 0xF];
    }
    return identifier;
}

bool DeviceIdentifier::IsValid(std::string_view identifier) {
    return identifier.size() == kLength &&
           identifier.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

FileResult<std::string> DeviceIdentifier::LoadOrCreate(IFileSystem& files, const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    if (files.Exists(file)) {
        auto kept = files.ReadFile(file);
        if (kept && IsValid(TrimWhiteSpace(kept.Value()))) return std::string(TrimWhiteSpace(kept.Value()));
        Log::Warning("Device identifier in " + file.string() + " is unreadable or invalid; making a new one" +
                     (kept ? std::string() : ": " + kept.Message()));
    }
    std::string identifier = Generate();
    if (FileStatus written = files.WriteAtomically(file, identifier + "\n"); !written) return written.Error();
    return identifier;
}

std::string DeviceIdentifier::Current() {
    static std::mutex mutex;
    static std::optional<std::string> current;
    const std::lock_guard lock(mutex);
    if (!current) {
        auto loaded = LoadOrCreate(PosixFileSystem::Shared(), DataFolder::Path());
        if (loaded) {
            current = std::move(loaded).Value();
        } else {
            Log::Error("Could not keep the device identifier: " + loaded.Message());
            current = Generate();
        }
    }
    return *current;
}

std::string DeviceIdentifier::Masked(std::string_view identifier) {
    constexpr size_t kShown = 4;
    return std::string(identifier.substr(0, kShown)) + "…";
}

}  // namespace engine
