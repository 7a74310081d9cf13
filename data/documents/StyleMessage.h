#pragma once
// A bought clothing style of the inventory, under its item id.

#include <optional>
#include <string>

#include "data/common/PartType.h"
#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_STYLE_MESSAGE(X)                              \
    X(Field, PartType, 0, Json, ::Vantor::Quillan::PartType)  \
    X(Field, ItemId, 1, Json, std::optional<std::string>)     \
    X(Field, IsNew, 2, Json, bool)

class StyleMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(StyleMessage, QUILLAN_STYLE_MESSAGE)
};

}  // namespace Vantor::Quillan
