#include "services/save/EncryptionService.h"

#include "engine/core/TypeBuilder.h"
#include "engine/crypto/Crypto.h"
#include "framework/log/EngineLogger.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.EncryptionService"};

bool IsAesKeySize(int32_t size) { return size == 16 || size == 24 || size == 32; }

}  // namespace

ENGINE_REGISTER(EncryptionService)

SceneInstance<EncryptionService> EncryptionService::instance_;

void EncryptionService::Describe(engine::TypeBuilder<EncryptionService>& t) {
    t.Field("password", &EncryptionService::password);
    t.Field("passwordSalt", &EncryptionService::passwordSalt);
    t.Field("ivPassword", &EncryptionService::ivPassword);
    t.Field("ivSalt", &EncryptionService::ivSalt);
    t.Field("uidSalt", &EncryptionService::uidSalt);
    t.Field("keySize", &EncryptionService::keySize);
    t.Field("ivSize", &EncryptionService::ivSize);
    t.Field("useEncryption", &EncryptionService::useEncryption);
}

EncryptionService* EncryptionService::Instance() { return instance_.Get(); }

void EncryptionService::OnCreated() { Derive(); }

void EncryptionService::OnEnabled() { instance_.Set(this); }

void EncryptionService::OnDisabled() { instance_.Clear(this); }

bool EncryptionService::Derive() {
    encryption_.reset();
    const char* broken = nullptr;
    if (passwordSalt.size() < kMinimumSaltSize) {
        broken = "passwordSalt must be at least 8 bytes";
    } else if (ivSalt.size() < kMinimumSaltSize) {
        broken = "ivSalt must be at least 8 bytes";
    } else if (!IsAesKeySize(keySize)) {
        broken = "keySize must be 16, 24 or 32";
    } else if (ivSize != static_cast<int32_t>(engine::AesCbcCipher::IvSize)) {
        broken = "ivSize must be 16";
    }
    if (broken) {
        logger.Error("EncryptionService settings: {0}; save files can be neither read nor written", broken);
        return false;
    }
    using engine::Crypto;
    const auto key = Crypto::Pbkdf2HmacSha1(Crypto::Bytes(password), Crypto::Bytes(passwordSalt), kIterations,
                                            static_cast<std::size_t>(keySize));
    const auto iv = Crypto::Pbkdf2HmacSha1(Crypto::Bytes(ivPassword), Crypto::Bytes(ivSalt), kIterations,
                                           static_cast<std::size_t>(ivSize));
    Init(key, iv);
    return true;
}

void EncryptionService::Init(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    encryption_ = std::make_shared<const SaveEncryption>(key, iv, useEncryption);
}

}  // namespace Vantor::Quillan
