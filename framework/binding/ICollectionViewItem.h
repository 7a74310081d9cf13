#pragma once
// ICollectionViewItem: an item model that wants to know its place among the rows once a
// CollectionView has sorted them (to draw alternate rows, say).

#include <cstdint>

namespace Vantor {

class ICollectionViewItem {
public:
    virtual int32_t Index() const = 0;
    virtual void SetIndex(int32_t index) = 0;

protected:
    ~ICollectionViewItem() = default;
};

}  // namespace Vantor
