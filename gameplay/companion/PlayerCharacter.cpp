/*
 * Keeps one process-wide player copy in step with the service and republishes part of it to
 * bindings. A push goes from the service's event to OnPushPlayerDataEvent, which deserialises it
 * into playerMsg_; the message then raises its own property changes, and
 * OnPlayerMsgPropertyChanged passes on the two currencies. Create and Clear pair up the two
 * subscriptions and the binding source, so CreateInstance has to come before any push can be
 * received. The getters compute their values from playerMsg_ on each call and cope with its
 * absence.
 */
#include "gameplay/companion/PlayerCharacter.h"

#include <algorithm>
#include <cctype>

#include "engine/core/TypeBuilder.h"
#include "framework/binding/BindingManager.h"
#include "framework/log/EngineLogger.h"
#include "services/client/ClientService.h"

namespace Vantor::Quillan {

namespace {
constexpr Vantor::EngineLogger logger{"Vantor.Quillan.PlayerCharacter"};
constexpr std::string_view kGuestPrefix = "游客";
}  // namespace

ENGINE_REGISTER(PlayerCharacter)

void PlayerCharacter::Describe(engine::TypeBuilder<PlayerCharacter>& t) {
    t.Property("PlayerMsg", &PlayerCharacter::PlayerMsg);
    t.Property("PlayerName", &PlayerCharacter::PlayerName);
    t.Property("PlayerIcon", &PlayerCharacter::PlayerIcon);
    t.Property("Gold", &PlayerCharacter::Gold);
    t.Property("Diamond", &PlayerCharacter::Diamond);
}

PlayerCharacter& PlayerCharacter::Instance() {
    // Allocated once and never deleted, so no destructor runs at exit while other statics may
    // still refer to it.
    static PlayerCharacter* const instance = new PlayerCharacter();
    return *instance;
}

void PlayerCharacter::CreateInstance() { CreateInstance(&ClientService::Instance()); }

void PlayerCharacter::CreateInstance(ClientService* clientService) { Instance().Create(clientService); }

void PlayerCharacter::ClearInstance() { Instance().Clear(); }

void PlayerCharacter::Create(ClientService* clientService) {
    // Clear must run before the members are replaced: it needs the old message and the old service
    // to drop their subscriptions.
    if (created_) Clear();
    created_ = true;
    clientService_ = clientService;
    playerMsg_ = std::make_unique<PlayerMessage>();
    Vantor::BindingManager::Instance().AddSource(this, BindingName);
    // Subscribed before the service is followed, so the changes of the very first push are already
    // announced.
    msgSubscription_ = playerMsg_->SubscribePropertyChanged(this, &PlayerCharacter::OnPlayerMsgPropertyChanged);
    RegisterClientService();
}

void PlayerCharacter::Clear() {
    if (playerMsg_) playerMsg_->UnsubscribePropertyChanged(msgSubscription_);
    msgSubscription_ = {};
    // Has to precede the reset of clientService_ below, which it uses to reach the event.
    UnregisterClientService();
    Vantor::BindingManager::Instance().RemoveSource(this);
    clientService_ = nullptr;
    created_ = false;
}

void PlayerCharacter::RegisterClientService() {
    if (!clientService_) {
        logger.Error("ClientService is null.");
        return;
    }
    pushSubscription_ = clientService_->PushPlayerDataEvent().Subscribe(
        [this](Vantor::MessageBuffer& buffer) { OnPushPlayerDataEvent(buffer); });
}

void PlayerCharacter::UnregisterClientService() {
    // Also reached when Clear runs twice or after a Create without a service; it then logs and
    // leaves the handle alone.
    if (!clientService_) {
        logger.Error("ClientService is null.");
        return;
    }
    clientService_->PushPlayerDataEvent().Unsubscribe(pushSubscription_);
    pushSubscription_ = {};
}

void PlayerCharacter::OnPushPlayerDataEvent(Vantor::MessageBuffer& buffer) { playerMsg_->Deserialize(buffer); }

void PlayerCharacter::OnPlayerMsgPropertyChanged(engine::Object& /*sender*/, Vantor::PropertyName propertyName) {
    // A change that carries no name is dropped, as the comparisons below dereference it.
    if (!propertyName) return;
    if (*propertyName == "Diamond") {
        NotifyPropertyChanged("Diamond");
    } else if (*propertyName == "Gold") {
        NotifyPropertyChanged("Gold");
    }
}

std::string PlayerCharacter::PlayerName() const {
    const std::string name = playerMsg_ ? playerMsg_->Username().value_or("") : "";
    const std::string id = playerMsg_ ? playerMsg_->UserID().value_or("") : "";
    // With id "u1" and name "u1" the result is "游客u1"; with name "Ann" it is "Ann". Before the
    // first push both are empty, which gives the bare prefix.
    return id == name ? std::string(kGuestPrefix) + name : name;
}

std::optional<std::string> PlayerCharacter::PlayerIcon() const {
    if (!playerMsg_ || playerMsg_->UserIcon().value_or("").empty()) return std::nullopt;
    return playerMsg_->UserIcon();
}

std::string_view PlayerCharacter::ConvertCurrenyTypeToIconName(CurrencyType currencyType) {
    switch (currencyType) {
        case CurrencyType::CNY: return "Icon_hun";
        case CurrencyType::Diamond: return "ICON_Store_Dia_02";
        // Gold and any type without a case of its own share this icon.
        default: return "Icon_jinbi";
    }
}

std::optional<engine::Colour> PlayerCharacter::HexToColor(std::string_view text) {
    constexpr std::size_t kDigits = 8;
    // The length is tested first, and a leading '#' fails the digit test, so callers pass
    // "FF000080", not "#FF000080".
    const bool allHex = text.size() == kDigits && std::all_of(text.begin(), text.end(), [](char c) {
        // The cast matters: isxdigit is undefined for negative values, which a plain char can hold
        // for non-ASCII bytes.
        return std::isxdigit(static_cast<unsigned char>(c)) != 0;
    });
    if (!allHex) {
        logger.Warn("Invalid colour {0}: eight hexadecimal digits expected", std::string(text));
        return std::nullopt;
    }
    return engine::Colour::FromHex("#" + std::string(text));
}

}  // namespace Vantor::Quillan
