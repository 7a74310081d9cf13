#include "tests/support/HubRecorder.h"

#include <algorithm>
#include <type_traits>

#include "data/documents/Inventory.h"
#include "data/documents/Player.h"
#include "data/documents/State.h"

namespace testsupport {

using namespace Vantor::Quillan;

namespace {

// The change set of a document in which nothing changed.
template <class Document>
const std::vector<std::uint8_t>& NothingChanged() {
    static const std::vector<std::uint8_t> bytes = [] {
        Document document;
        const auto buffer = document.GetMessageBuffer();
        return std::vector<std::uint8_t>(buffer->Bytes().begin(), buffer->Bytes().end());
    }();
    return bytes;
}

template <class Op>
constexpr bool IsPush = std::is_same_v<Op, ClientServiceOps::PushPlayerData> ||
                        std::is_same_v<Op, ClientServiceOps::PushInventoryData> ||
                        std::is_same_v<Op, ClientServiceOps::PushStateData>;

}  // namespace

HubRecorder::HubRecorder(ClientService& hub) {
#define QUILLAN_RECORD_REPLY(Name, Id, ...) Listen<ClientServiceOps::Name>(hub.Name##Event());
    QUILLAN_CLIENT_SERVICE_OPERATIONS(QUILLAN_RECORD_REPLY)
#undef QUILLAN_RECORD_REPLY
    subscriptions_.push_back(hub.PushPlayerDataEvent().SubscribeScoped(
        [this](Vantor::MessageBuffer& buffer) { Apply<PlayerMessage, Player>("PushPlayerData", player, buffer); }));
    subscriptions_.push_back(hub.PushInventoryDataEvent().SubscribeScoped([this](Vantor::MessageBuffer& buffer) {
        Apply<InventoryMessage, Inventory>("PushInventoryData", inventory, buffer);
    }));
    subscriptions_.push_back(hub.PushStateDataEvent().SubscribeScoped(
        [this](Vantor::MessageBuffer& buffer) { Apply<StateMessage, State>("PushStateData", state, buffer); }));
}

template <class Op, class Event>
void HubRecorder::Listen(Event& event) {
    if constexpr (!IsPush<Op>) {
        subscriptions_.push_back(event.SubscribeScoped(
            [this](const auto&... values) { lines_.push_back(Op::Describe(typename Op::Arguments::Values(values...))); }));
    }
}

template <class Record, class Document>
void HubRecorder::Apply(const char* name, Record& copy, Vantor::MessageBuffer& buffer) {
    lines_.emplace_back(name);
    const auto bytes = buffer.Bytes();
    const std::vector<std::uint8_t>& nothing = NothingChanged<Document>();
    lastPushEmpty_ = std::equal(bytes.begin(), bytes.end(), nothing.begin(), nothing.end());
    const std::size_t position = buffer.ReadPositionBits();
    copy.Deserialize(buffer);
    buffer.SetReadPositionBits(position);
}

std::vector<std::string> HubRecorder::Matching(const std::string& prefix) const {
    std::vector<std::string> found;
    std::copy_if(lines_.begin(), lines_.end(), std::back_inserter(found),
                 [&prefix](const std::string& line) { return line.starts_with(prefix); });
    return found;
}

}  // namespace testsupport
