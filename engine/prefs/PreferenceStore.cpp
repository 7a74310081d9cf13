#include "engine/prefs/PreferenceStore.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <nlohmann/json.hpp>

#include "engine/io/DataFolder.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"

namespace engine {
namespace {

std::unique_ptr<PreferenceStore>& InstalledStore() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

// The double whose shortest text is the float's shortest text, so the file says 0.1 rather than
// 0.100000001490116; kept only when it reads back as the very same float.
double ReadableDouble(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    if (written.ec != std::errc()) return value;
    double readable = 0;
    if (std::from_chars(text, written.ptr, readable).ec != std::errc()) return value;
    return static_cast<float>(readable) == value ? readable : static_cast<double>(value);
}

std::optional<float> AsFloat(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    static_assert(std::numeric_limits<float>::is_iec559, "a double beyond the float range rounds to infinity");
    const float number = static_cast<float>(value.get<double>());
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<int> AsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    }
    return std::nullopt;
}

struct JsonFromEntry {
    nlohmann::json operator()(const std::string& value) const { return value; }
    nlohmann::json operator()(int value) const { return value; }
    nlohmann::json operator()(float value) const { return ReadableDouble(value); }
};

}  // namespace

PreferenceStore::PreferenceStore(IFileSystem& files, std::filesystem::path file)
    : files_(files), file_(std::move(file)) {
    Load();
}

PreferenceStore& PreferenceStore::Instance() {
    auto& store = InstalledStore();
    if (!store) {
        store = std::make_unique<PreferenceStore>(PosixFileSystem::Shared(), DataFolder::Path() / kFileName);
    }
    return *store;
}

void PreferenceStore::Install(std::unique_ptr<PreferenceStore> store) { InstalledStore() = std::move(store); }

void PreferenceStore::SetString(std::string_view key, std::string value) {
    entries_.insert_or_assign(std::string(key), Entry(std::move(value)));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    entries_.insert_or_assign(std::string(key), Entry(value));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    entries_.insert_or_assign(std::string(key), Entry(value));
}

template <typename T>
const T* PreferenceStore::Find(std::string_view key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : std::get_if<T>(&it->second);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

bool PreferenceStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto it = entries_.find(key);
    if (it != entries_.end()) entries_.erase(it);
}

FileStatus PreferenceStore::Save() {
    if (refusal_) {
        Log::Error("Could not save preferences: " + refusal_->Message());
        return *refusal_;
    }
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, entry] : entries_) {
        document[key] = std::visit(JsonFromEntry{}, entry);
    }
    // Replace rather than throw on text that is not valid UTF-8: a save must always be written.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    FileStatus status = files_.WriteAtomically(file_, text + "\n");
    if (!status) Log::Error("Could not save preferences: " + status.Message());
    return status;
}

void PreferenceStore::Load() {
    entries_.clear();
    refusal_.reset();
    if (!files_.Exists(file_)) {
        Log::Message("Preferences file " + file_.string() + " not found; starting with no preferences");
        return;
    }
    auto text = files_.ReadFile(file_);
    if (!text) {
        MoveAside(text.Message());
        return;
    }
    const nlohmann::json document = nlohmann::json::parse(text.Value(), nullptr, false);
    if (!document.is_object()) {
        MoveAside("it is not a JSON object");
        return;
    }
    std::string leftOut;
    size_t leftOutCount = 0;
    for (const auto& [key, value] : document.items()) {
        if (Keep(key, value)) continue;
        leftOut += (leftOutCount++ == 0 ? "" : ", ") + key;
    }
    if (leftOutCount > 0) {
        Log::Warning(Format("Preferences file {0}: left out {1} entries that no preference type can hold "
                            "(null, a list, an object or a number beyond the float range): {2}",
                            file_.string(), leftOutCount, leftOut));
    }
}

bool PreferenceStore::Keep(const std::string& key, const nlohmann::json& value) {
    if (value.is_string()) {
        entries_.emplace(key, Entry(value.get<std::string>()));
    } else if (value.is_boolean()) {
        entries_.emplace(key, Entry(value.get<bool>() ? 1 : 0));
    } else if (const auto integer = AsInt(value)) {
        entries_.emplace(key, Entry(*integer));
    } else if (const auto number = AsFloat(value)) {
        entries_.emplace(key, Entry(*number));
    } else {
        return false;
    }
    return true;
}

void PreferenceStore::MoveAside(const std::string& reason) {
    const std::string stamp = DateTime::Now().ToString("yyyyMMdd-HHmmss");
    const std::filesystem::path aside = files_.UnusedPath(file_.parent_path(), kAsidePrefix + stamp, ".json");
    if (const FileStatus moved = files_.Move(file_, aside); !moved) {
        Log::Error(Format("Preferences file {0} could not be read ({1}) nor moved aside ({2}); starting with no "
                          "preferences, and the file is not written over",
                          file_.string(), reason, moved.Message()));
        refusal_ = FileError{FileStep::Write, file_, {}, "the unreadable file there could not be moved aside", 0};
        return;
    }
    Log::Error(Format("Preferences file {0} could not be read ({1}); it was moved to {2}, and the game starts "
                      "with no preferences",
                      file_.string(), reason, aside.string()));
}

}  // namespace engine
