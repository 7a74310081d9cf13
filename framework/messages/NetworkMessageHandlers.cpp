#include "framework/messages/NetworkMessageHandlers.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/text/Format.h"
#include "framework/log/EngineLogger.h"

namespace Vantor {
namespace {

constexpr EngineLogger logger{"Vantor.NetworkMessageHandlers"};

}  // namespace

void NetworkMessageHandlers::RegisterHandler(std::uint16_t msgType, NetworkMessageDelegate handler, std::string_view name) {
    if (!handler) {
        logger.Error("Handler is null");
        return;
    }
    if (const auto found = handlers_.find(msgType); found != handlers_.end()) {
        logger.Warn("Replace replace {0}", msgType);
        handlers_.erase(found);
    }
    logger.Trace("RegisterHandler msgType: {0} handler {1}", msgType, name);
    handlers_.emplace(msgType, Entry{std::move(handler), std::string(name)});
}

void NetworkMessageHandlers::UnregisterHandler(std::uint16_t msgType) {
    const auto found = handlers_.find(msgType);
    if (found == handlers_.end()) {
        logger.Warn("Unregistered msgType {0}", msgType);
        return;
    }
    logger.Trace("UnregisterHandler msgType: {0}", msgType);
    handlers_.erase(found);
}

NetworkMessageDelegate NetworkMessageHandlers::GetHandler(std::uint16_t msgType) const {
    const auto found = handlers_.find(msgType);
    return found == handlers_.end() ? NetworkMessageDelegate{} : found->second.handler;
}

void NetworkMessageHandlers::AddHandlers(const NetworkMessageHandlers& newHandlers) {
    for (const auto& [msgType, entry] : newHandlers.handlers_) {
        if (!handlers_.emplace(msgType, entry).second)
            throw engine::ArgumentError(engine::Format("A handler for message type {0} is already registered", msgType));
    }
}

void NetworkMessageHandlers::AddMissingHandlers(const NetworkMessageHandlers& newHandlers) {
    for (const auto& [msgType, entry] : newHandlers.handlers_) handlers_.emplace(msgType, entry);
}

void NetworkMessageHandlers::ReplaceHandlers(const NetworkMessageHandlers& newHandlers) {
    for (const auto& [msgType, entry] : newHandlers.handlers_) RegisterHandler(msgType, entry.handler, entry.name);
}

void NetworkMessageHandlers::ClearHandler() { handlers_.clear(); }

}  // namespace Vantor
