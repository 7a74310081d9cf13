#pragma once
// The counters of one custom-chat search, under its search id: the lead's and the pet's patience.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_SEARCH_MESSAGE(X)                            \
    X(Field, SearchId, 0, Json, std::optional<std::string>)  \
    X(Field, SearchCount, 1, Json, int32_t)                  \
    X(Field, NextPatientTime, 2, Json, engine::DateTime)     \
    X(Field, SearchTotalCount, 3, Json, int32_t)             \
    X(Field, PetSearchCount, 4, Json, int32_t)               \
    X(Field, NextPetPatientTime, 5, Json, engine::DateTime)  \
    X(Field, PetSearchTotalCount, 6, Json, int32_t)

class SearchMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(SearchMessage, QUILLAN_SEARCH_MESSAGE)
};

}  // namespace Vantor::Quillan
