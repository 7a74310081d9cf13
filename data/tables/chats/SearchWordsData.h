#pragma once
// SearchWordsData: a word the player can search for, the chats it leads to and the favour it grants
// the first time.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/chats/EChatWorld.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_SEARCH_WORDS_DATA_MEMBERS(X) \
    X(Field, Id,                 std::optional<std::string>) \
    X(Field, ChatWorld,          ::Vantor::Quillan::EChatWorld) \
    X(Field, DefaultSearch,      std::optional<std::string>) \
    X(Field, SearchStr,          std::optional<std::string>) \
    X(Field, SearchId,           std::optional<std::string>) \
    X(Field, PatientTimes,       int32_t) \
    X(Field, PatientNeedMinutes, float) \
    X(Field, UseSectionTitle,    bool) \
    X(Field, SectionTitle,       std::optional<std::string>) \
    X(Field, Disposition,        int32_t)

class SearchWordsData final : public engine::Object {
    QUILLAN_TABLE_RECORD(SearchWordsData, engine::Object, QUILLAN_SEARCH_WORDS_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
