#pragma once
// The key-value preference store: strings, 32-bit integers and floats by key, kept in memory and
// written to one JSON file in the data folder by Save. Save replaces the file atomically through
// the file interface, so an interrupted save leaves the last good file.
//
// A missing file (the first run) reads as an empty store. A file that cannot be read, or is not a
// JSON object, is never written over: it is moved aside whole, beside it as
// "UnreadablePreferences-yyyyMMdd-HHmmss.json", the log says where (an error), and the store
// starts empty. When it cannot be moved, the store starts empty and Save refuses to write.
//
// What a rewrite keeps: strings, integers from -2^31 to 2^31-1 and floats, exactly. Other values in
// the file are kept as these types allow: true and false as the integers 1 and 0, other numbers
// (larger integers too) as the nearest float; null, lists, objects and numbers beyond the float
// range have no such form and are left out, with a warning naming their keys.
//
// A key holds one type at a time; reading it as another type gives the default, as for a key that
// is not there. Main thread only.

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/io/FileResult.h"
#include "engine/io/IFileSystem.h"

namespace engine {

class PreferenceStore {
public:
    static constexpr const char* kFileName = "Preferences.json";
    static constexpr const char* kAsidePrefix = "UnreadablePreferences-";

    // Reads the file at once.
    PreferenceStore(IFileSystem& files, std::filesystem::path file);

    // The process-wide store, created on first use on the data folder's kFileName unless one was
    // installed before.
    static PreferenceStore& Instance();
    static void Install(std::unique_ptr<PreferenceStore> store);

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    // Writes every key to the file; on failure logs an error and the file keeps its last content.
    // Fails without writing while an unreadable file could not be moved aside.
    FileStatus Save();

    const std::filesystem::path& File() const { return file_; }

private:
    using Entry = std::variant<std::string, int, float>;

    void Load();
    // Adds the value in the nearest entry type; false when it has none.
    bool Keep(const std::string& key, const nlohmann::json& value);
    void MoveAside(const std::string& reason);
    template <typename T>
    const T* Find(std::string_view key) const;

    IFileSystem& files_;
    std::filesystem::path file_;
    std::map<std::string, Entry, std::less<>> entries_;
    // Set while an unreadable file stays in place: what Save answers instead of writing over it.
    std::optional<FileError> refusal_;
};

}  // namespace engine
