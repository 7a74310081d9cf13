#pragma once
// ICollectionView: the filter and the order of the rows of one list, which a collection binder
// hands to its view model (a property bound one way to the source). The view model sets Filter
// (which items show) and Sort (a comparison: negative when a goes before b); neither takes effect
// until Refresh, which shows and hides the rows, orders them and raises ViewChanged.

#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace Vantor {

class ICollectionView : public engine::Object {
    ENGINE_OBJECT(ICollectionView, engine::Object)
public:
    using Filter = std::function<bool(const engine::Value& item)>;
    using Sort = std::function<int32_t(const engine::Value& a, const engine::Value& b)>;

    virtual engine::Event<>& ViewChanged() = 0;
    // The rows shown after the last Refresh.
    virtual int32_t Count() const = 0;
    virtual const Filter& GetFilter() const = 0;
    virtual void SetFilter(Filter filter) = 0;
    virtual const Sort& GetSort() const = 0;
    virtual void SetSort(Sort sort) = 0;
    virtual void Refresh() = 0;
};

}  // namespace Vantor
