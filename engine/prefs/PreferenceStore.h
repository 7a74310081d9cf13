#pragma once
// The key-value preference store: strings, 32-bit integers and floats by key, kept in memory and
// written to one JSON file in the data folder by Save. Save replaces the file atomically through
// the file interface, so an interrupted save leaves the last good file. A missing or unreadable
// file reads as an empty store, with one warning.
//
// A key holds one type at a time; reading it as another type gives the default, as for a key that
// is not there. Main thread only.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/io/FileResult.h"
#include "engine/io/IFileSystem.h"

namespace engine {

class PreferenceStore {
public:
    static constexpr const char* kFileName = "Preferences.json";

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
    FileStatus Save();

    const std::filesystem::path& File() const { return file_; }

private:
    using Entry = std::variant<std::string, int, float>;

    void Load();
    template <typename T>
    const T* Find(std::string_view key) const;

    IFileSystem& files_;
    std::filesystem::path file_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
