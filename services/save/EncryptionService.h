#pragma once
// EncryptionService: the scene component that carries the key material of the save files. Its
// settings are scene data (the "EncryptionService" object of assets/Scenes/Start.json): the AES
// key is derived from password and passwordSalt, the vector from ivPassword and ivSalt, each by
// PBKDF2-HMAC-SHA1 with 1000 iterations. Saves can only be read with the settings they were
// written with, so the shipped values never change.
//
//     const EncryptionService* service = EncryptionService::Instance();
//     std::shared_ptr<const SaveEncryption> sealing = service ? service->Encryption() : nullptr;
//
// The key material is derived once, when the component is created. Settings that break the rules
// below are logged by field name (never by value) and leave the service without an Encryption:
// every save read and write then fails. uidSalt is not used by the save files. Main thread only;
// the SaveEncryption it hands out may be used anywhere.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/scene/Component.h"
#include "framework/utility/SceneInstance.h"
#include "services/save/SaveEncryption.h"

namespace Vantor::Quillan {

class EncryptionService final : public engine::Component {
    ENGINE_OBJECT(EncryptionService, engine::Component)
public:
    static constexpr int kIterations = 1000;
    static constexpr std::size_t kMinimumSaltSize = 8;

    // The enabled service that registered last, else the first in the loaded scenes; null (and
    // "Can not find EncryptionService instance" logged) when there is none.
    static EncryptionService* Instance();

    std::string password;
    std::string passwordSalt;
    std::string ivPassword;
    std::string ivSalt;
    std::string uidSalt;
    int32_t keySize = 32;
    int32_t ivSize = 16;
    bool useEncryption = true;

    // Derives the key and vector from the settings; false (the problem logged) when they break the
    // rules. Runs when the component is created.
    bool Derive();
    // Null until the settings derived successfully.
    std::shared_ptr<const SaveEncryption> Encryption() const { return encryption_; }

    // Makes the Encryption (cipher, HMAC and the encoding operations) from derived key bytes.
    void Init(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static void Describe(engine::TypeBuilder<EncryptionService>& t);

    static SceneInstance<EncryptionService> instance_;
    std::shared_ptr<const SaveEncryption> encryption_;
};

}  // namespace Vantor::Quillan
