#pragma once
// An unlocked story section of the inventory, under its title.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_SECTION_MESSAGE(X)                               \
    X(Field, SectionTitle, 0, Json, std::optional<std::string>)  \
    X(Field, Index, 1, Json, int32_t)                            \
    X(Field, Title, 2, Json, std::optional<std::string>)         \
    X(Field, UnlockDateTime, 3, Json, engine::DateTime)          \
    X(Field, IsNew, 4, Json, bool)

class SectionMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(SectionMessage, QUILLAN_SECTION_MESSAGE)
};

}  // namespace Vantor::Quillan
