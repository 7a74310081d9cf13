#pragma once
// ServiceMailMessage: a message to the game's service desk, with a way to reach the player.

#include <string>

#include "services/client/PayloadRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_SERVICE_MAIL_MESSAGE(X) \
    X(Field, content, std::string) \
    X(Field, contact, std::string)

class ServiceMailMessage final : public engine::Object {
    QUILLAN_PAYLOAD_RECORD(ServiceMailMessage, QUILLAN_SERVICE_MAIL_MESSAGE)
};

}  // namespace Vantor::Quillan
