/*
 * Builds one chat row, with its order number, section and favour, from a single member list.
 */
#pragma once
// BgInfoChatData: a background chat of a section and the favour it gives.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/ENPCType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// The section is tied by its title as text, not by a pointer, so renaming a section means changing
// these rows as well. Weight is a float, while Index and FavorNum are whole numbers.
#define QUILLAN_BG_INFO_CHAT_DATA_MEMBERS(X) \
    X(Field, Id,           std::optional<std::string>) \
    X(Field, Title,        std::optional<std::string>) \
    X(Field, NpcType,      ::Vantor::Quillan::ENPCType) \
    X(Field, Weight,       float) \
    X(Field, Index,        int32_t) \
    X(Field, SectionTitle, std::optional<std::string>) \
    X(Field, FavorNum,     int32_t)

class BgInfoChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(BgInfoChatData, engine::Object, QUILLAN_BG_INFO_CHAT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
