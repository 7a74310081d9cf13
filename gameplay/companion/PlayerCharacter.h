#pragma once
// PlayerCharacter: the client's copy of the player document and the binding source "PlayerInfo".
// The services own the document; after each change they push its change set, which the copy
// applies, so the screens read the profile, currencies, gauges, story cursor and companion records
// here at any time without asking. No screen writes to it: screens send requests and wait for the
// push. Of the copy's changes only "Gold" and "Diamond" are announced on the binding source;
// screens that follow another field subscribe to PlayerMsg()'s own PropertyChanged.
//
//     PlayerCharacter::CreateInstance();                 // the global holder, at start-up
//     const int32_t node = PlayerCharacter::Instance().PlayerMsg()->CurrentNode();
//
// One per process, never destroyed. Main thread only: pushes arrive from the services' frame loop.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/common/CurrencyType.h"
#include "data/documents/PlayerMessage.h"
#include "engine/core/Colour.h"
#include "engine/core/Event.h"
#include "framework/binding/BindableObject.h"

namespace Vantor {
class MessageBuffer;
}

namespace Vantor::Quillan {

class ClientService;

class PlayerCharacter final : public Vantor::BindableObject {
    ENGINE_OBJECT(PlayerCharacter, Vantor::BindableObject)
public:
    static constexpr const char* BindingName = "PlayerInfo";

    static PlayerCharacter& Instance();

    // Makes a new empty copy, registers "PlayerInfo" and follows the pushes of the service (the
    // process-wide one unless given; without one "ClientService is null." is logged and the copy
    // stays empty). A copy made before is let go first, so a second call never follows twice.
    static void CreateInstance();
    static void CreateInstance(ClientService* clientService);
    // Stops following the pushes and removes the source; the copy keeps its last contents.
    static void ClearInstance();

    // Null until the first CreateInstance.
    const PlayerMessage* PlayerMsg() const { return playerMsg_.get(); }
    // The user name; a guest (user id equal to the user name, both empty included) is "游客" and
    // the name.
    std::string PlayerName() const;
    // None when the user icon is empty.
    std::optional<std::string> PlayerIcon() const;
    int64_t Gold() const { return playerMsg_ ? playerMsg_->Gold() : 0; }
    int64_t Diamond() const { return playerMsg_ ? playerMsg_->Diamond() : 0; }

    // The sprite of a currency's icon.
    static std::string_view ConvertCurrenyTypeToIconName(CurrencyType currencyType);
    // "RRGGBBAA", each byte / 255. Anything but eight hexadecimal digits is refused with a warning.
    static std::optional<engine::Colour> HexToColor(std::string_view text);

private:
    PlayerCharacter() = default;
    static void Describe(engine::TypeBuilder<PlayerCharacter>& t);

    void Create(ClientService* clientService);
    void Clear();
    void RegisterClientService();
    void UnregisterClientService();
    void OnPushPlayerDataEvent(Vantor::MessageBuffer& buffer);
    void OnPlayerMsgPropertyChanged(engine::Object& sender, Vantor::PropertyName propertyName);

    bool created_ = false;
    ClientService* clientService_ = nullptr;
    std::unique_ptr<PlayerMessage> playerMsg_;
    engine::SubscriptionHandle pushSubscription_;
    engine::SubscriptionHandle msgSubscription_;
};

}  // namespace Vantor::Quillan
