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
