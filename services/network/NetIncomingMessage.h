#pragma once
// One message the network client received, read on the main thread and then given back to the
// client for reuse (NetClient::Recycle), so whoever reads it must take what it needs during the
// call. The buffer holds, by kind:
//   Data:          the bytes as they arrived (still encoded by the sender's codec);
//   StatusChanged: the new NetConnectionStatus as one byte, then the reason as text;
//   the text kinds: one text, a line of the transport's own about what happened.

#include <cstdint>

#include "framework/messages/MessageBuffer.h"

namespace Vantor::Quillan {

enum class NetIncomingMessageType : std::uint8_t {
    Data = 0,
    StatusChanged = 1,
    DebugMessage = 2,
    WarningMessage = 3,
    ErrorMessage = 4,
};

// The member's name; "Unknown" for any other value.
const char* ToString(NetIncomingMessageType type);

struct NetIncomingMessage {
    NetIncomingMessageType messageType = NetIncomingMessageType::Data;
    MessageBuffer buffer;
};

}  // namespace Vantor::Quillan
