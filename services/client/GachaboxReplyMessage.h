/*
 * Declares a payload record of four scalar members from one list, so its public members and the
 * property table filled by Describe stay in step.
 */
#pragma once
// GachaboxReplyMessage: the item a lottery box of a grade gave.

#include <cstdint>
#include <string>

#include "data/common/GachaboxType.h"
#include "data/common/ItemType.h"
#include "services/client/PayloadRecord.h"

namespace Vantor::Quillan {

// Each name is also the property's key, so renaming one changes the document the record travels
// as. Members start value-initialised: Amount at 0, ItemID empty.
#define QUILLAN_GACHABOX_REPLY_MESSAGE(X) \
    X(Field, Type,     ::Vantor::Quillan::GachaboxType) \
    X(Field, ItemType, ::Vantor::Quillan::ItemType)     \
    X(Field, ItemID,   std::string)                     \
    X(Field, Amount,   std::int32_t)

class GachaboxReplyMessage final : public engine::Object {
    QUILLAN_PAYLOAD_RECORD(GachaboxReplyMessage, QUILLAN_GACHABOX_REPLY_MESSAGE)
};

}  // namespace Vantor::Quillan
