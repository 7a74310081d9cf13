#pragma once
// How an answer's event is raised, shared by the hubs of both remote protocols (ClientService,
// ClientNetworkService): by a raise method with the values, or by a network handler that reads
// every argument of the message before any subscriber runs, so a message cut short raises nothing
// (engine::DecodeError). A push raised with a buffer of the rules' own gives the buffer back to
// the network core's pool once the subscribers return, or throw.

#include <memory>
#include <tuple>

#include "engine/core/Event.h"
#include "framework/messages/MessageBuffer.h"

namespace Vantor::Quillan::ServiceEvents {

template <class Event, class... Values>
void Raise(Event& event, const Values&... values) {
    event.Raise(values...);
}

// engine::ArgumentNullError without a buffer.
void Raise(engine::Event<MessageBuffer&>& event, std::unique_ptr<MessageBuffer>& buffer);

template <class Op>
void RaiseFrom(typename Op::Arguments::Event& event, MessageBuffer& message) {
    auto values = Op::Arguments::Read(message);
    std::apply([&event](auto&... value) { event.Raise(value...); }, values);
}

}  // namespace Vantor::Quillan::ServiceEvents

// The members a hub has for one answer of its table, whose descriptors are in namespace OPS:
// the event, its raise method and its network handler. Expand it in the hub's class, from the
// table's entry: QUILLAN_SERVICE_HUB_MEMBERS(ClientServiceOps, Name __VA_OPT__(, __VA_ARGS__)),
// with a member Name##Event_ of type OPS::Name::Arguments::Event beside it.
#define QUILLAN_SERVICE_HUB_MEMBERS(OPS, Name, ...)                                                \
    OPS::Name::Arguments::Event& Name##Event() { return Name##Event_; }                            \
    void Raise##Name##Event(QUILLAN_SERVICE_PARAMETERS(__VA_ARGS__)) {                             \
        ::Vantor::Quillan::ServiceEvents::Raise(Name##Event_ __VA_OPT__(, QUILLAN_SERVICE_ARGUMENT_NAMES(__VA_ARGS__))); \
    }                                                                                              \
    void Name(::Vantor::MessageBuffer& message) {                                                  \
        ::Vantor::Quillan::ServiceEvents::RaiseFrom<OPS::Name>(Name##Event_, message);             \
    }
// The hub's registration of that handler under the answer's identifier (MSGTYPE::Name).
#define QUILLAN_SERVICE_HUB_HANDLER(MSGTYPE, Name) \
    RegisterHandler(static_cast<std::uint16_t>(MSGTYPE::Name), [this](::Vantor::MessageBuffer& m) { Name(m); }, #Name);
