#include "services/save/SaveHelper.h"

#include <exception>

#include "engine/core/Error.h"
#include "engine/crypto/Crypto.h"
#include "engine/text/Format.h"
#include "framework/log/EngineLogger.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.SaveHelper"};

}  // namespace

std::string SaveHelper::ToJson(const engine::Object& record) {
    return JsonExtension::ToJson(record, JsonFormatting::None, Enums);
}

std::string SaveHelper::Seal(std::string_view json, const SaveEncryption& encryption) {
    const std::vector<std::uint8_t> payload = encryption.EncodeString(json);
    const engine::HmacSha1::Digest mac = encryption.GetHmac(payload);
    std::string file;
    file.reserve(payload.size() + mac.size());
    file.append(payload.begin(), payload.end());
    file.append(mac.begin(), mac.end());
    return file;
}

bool SaveHelper::Verify(std::string_view file, const SaveEncryption& encryption) {
    if (file.size() < MacSize) return false;
    const auto bytes = engine::Crypto::Bytes(file);
    const auto payload = bytes.first(bytes.size() - MacSize);
    const engine::HmacSha1::Digest expected = encryption.GetHmac(payload);
    return engine::Crypto::ConstantTimeEquals(expected, bytes.last(MacSize));
}

engine::FileStatus SaveHelper::Save(const engine::Object& record, const std::filesystem::path& path,
                                    const SaveEncryption& encryption, engine::IFileSystem& files) {
    return SaveText(ToJson(record), path, encryption, files);
}

engine::FileStatus SaveHelper::SaveText(std::string_view json, const std::filesystem::path& path,
                                        const SaveEncryption& encryption, engine::IFileSystem& files) {
    return files.WriteAtomically(path, Seal(json, encryption));
}

bool SaveHelper::Open(const std::filesystem::path& path, const SaveEncryption& encryption, engine::IFileSystem& files,
                      const std::function<void(std::string_view)>& parse) {
    try {
        const engine::FileResult<std::string> read = files.ReadFile(path);
        if (!read) throw engine::Error(read.Message());
        const std::string& file = read.Value();
        if (file.size() < MacSize) {
            throw engine::DecodeError(engine::Format("a save file ends in a {0}-byte MAC; this one has {1} bytes",
                                                     MacSize, file.size()));
        }
        if (!Verify(file, encryption)) {
            logger.Error("File {0} verification failed", path.string());
            return false;
        }
        const auto bytes = engine::Crypto::Bytes(file);
        parse(encryption.DecodeString(bytes.first(bytes.size() - MacSize)));
        return true;
    } catch (const std::exception& error) {
        logger.Error(error);
        logger.Error("File {0} corrupted", path.string());
        return false;
    }
}

}  // namespace Vantor::Quillan
