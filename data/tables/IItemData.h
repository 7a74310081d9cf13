#pragma once
// IItemData: what every item row of the static tables answers, whatever its table: its item type
// and its id within that type (currencies, avatars, fragments, styles, gifts, albums, background
// characters).

#include <optional>
#include <string>

#include "data/common/ItemType.h"

namespace Vantor::Quillan {

class IItemData {
public:
    virtual const ::Vantor::Quillan::ItemType& ItemType() const = 0;
    virtual const std::optional<std::string>& ItemID() const = 0;

protected:
    ~IItemData() = default;
};

}  // namespace Vantor::Quillan
