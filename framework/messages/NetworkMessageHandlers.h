#pragma once
// A table from the 16-bit type that starts every incoming network message to the handler that
// reads the rest of it. Each client-side service fills a table of its own; the network core owns
// the one that dispatch uses, and a host copies other tables into it. The table only stores and
// finds handlers: reading the type and calling the handler is the network core's work.
//
//     handlers.RegisterHandler(type, [this](MessageBuffer& m) { OnReply(m); }, "OnReply");
//     if (const NetworkMessageDelegate handler = handlers.GetHandler(type)) handler(message);
//
// Main thread only; registration happens before messages flow.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/messages/MessageBuffer.h"

namespace Vantor {

// Takes the incoming message with its read position just after the 16-bit type.
using NetworkMessageDelegate = std::function<void(MessageBuffer&)>;

class NetworkMessageHandlers {
public:
    // Registers or replaces (a warning). An empty handler logs an error and changes nothing.
    // The name is what the trace line shows for the handler.
    void RegisterHandler(std::uint16_t msgType, NetworkMessageDelegate handler, std::string_view name = {});
    // A type without a handler logs a warning and changes nothing.
    void UnregisterHandler(std::uint16_t msgType);
    // A copy of the handler, empty when the type has none; the copy stays callable even if the
    // handler unregisters itself while it runs.
    NetworkMessageDelegate GetHandler(std::uint16_t msgType) const;
    // Adds every entry of the other table, in type order. A type present in both throws
    // engine::ArgumentError at that entry; the entries before it stay added.
    void AddHandlers(const NetworkMessageHandlers& newHandlers);
    // Adds the entries of the other table whose types this one lacks; the present ones stay.
    void AddMissingHandlers(const NetworkMessageHandlers& newHandlers);
    // Enters every entry of the other table through RegisterHandler, replacing (with its
    // warning) what this one holds under the same type.
    void ReplaceHandlers(const NetworkMessageHandlers& newHandlers);
    void ClearHandler();

    std::size_t Count() const { return handlers_.size(); }

private:
    struct Entry {
        NetworkMessageDelegate handler;
        std::string name;
    };
    std::map<std::uint16_t, Entry> handlers_;
};

}  // namespace Vantor
