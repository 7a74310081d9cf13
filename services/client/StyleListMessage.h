#pragma once
// StyleListMessage: a list of clothing style identifiers, to buy, wear or show.

#include <string>

#include "engine/core/List.h"
#include "services/client/PayloadRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_STYLE_LIST_MESSAGE(X) \
    X(List, StyleList, engine::List<std::string>)

class StyleListMessage final : public engine::Object {
    QUILLAN_PAYLOAD_RECORD(StyleListMessage, QUILLAN_STYLE_LIST_MESSAGE)
};

}  // namespace Vantor::Quillan
