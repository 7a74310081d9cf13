#pragma once
// SaveHelper: writes and reads the save files. A file is its record's JSON text (compact,
// enumerations as names), encoded by the SaveEncryption, followed by the 20-byte HMAC-SHA1 of
// the encoded bytes; there is no header, and the payload is everything before the last 20 bytes.
//
// Writing replaces the file atomically (a temporary sibling, flushed, renamed over it), so a
// failed or interrupted write leaves the previous file whole. Reading checks the MAC (in
// constant time) before it decodes anything:
//   MAC mismatch                          "File {0} verification failed"
//   shorter than a MAC, unreadable,       the error itself, then "File {0} corrupted"
//   bad padding or key, malformed JSON
// and gives null; nothing read from a file throws.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/crypto/HmacSha1.h"
#include "engine/io/FileResult.h"
#include "engine/io/IFileSystem.h"
#include "framework/json/JsonExtension.h"
#include "services/save/SaveEncryption.h"

namespace Vantor::Quillan {

class SaveHelper {
public:
    static constexpr std::size_t MacSize = engine::HmacSha1::DigestSize;
    // How the save text writes enumerations.
    static constexpr JsonEnums Enums = JsonEnums::Names;

    // The record's save text. Throws what JsonExtension throws for a value with no JSON form.
    static std::string ToJson(const engine::Object& record);
    // The bytes of a save file holding the text.
    static std::string Seal(std::string_view json, const SaveEncryption& encryption);
    // Whether the bytes end in the MAC of what comes before them (false when shorter than a MAC).
    static bool Verify(std::string_view file, const SaveEncryption& encryption);

    static engine::FileStatus Save(const engine::Object& record, const std::filesystem::path& path,
                                   const SaveEncryption& encryption, engine::IFileSystem& files);
    static engine::FileStatus SaveText(std::string_view json, const std::filesystem::path& path,
                                       const SaveEncryption& encryption, engine::IFileSystem& files);

    // A new T read from the file; null (and the reason logged) when it cannot be read.
    template <class T>
    static std::unique_ptr<T> Load(const std::filesystem::path& path, const SaveEncryption& encryption,
                                   engine::IFileSystem& files) {
        std::unique_ptr<T> record;
        Open(path, encryption, files, [&record](std::string_view json) { record = JsonExtension::FromJson<T>(json); });
        return record;
    }

private:
    // Reads and checks the file and hands its JSON text to parse, all inside one guard; false when
    // any step failed (logged).
    static bool Open(const std::filesystem::path& path, const SaveEncryption& encryption, engine::IFileSystem& files,
                     const std::function<void(std::string_view)>& parse);
};

}  // namespace Vantor::Quillan
