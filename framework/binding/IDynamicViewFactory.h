#pragma once
// IDynamicViewFactory: the view factory of a list that makes views only for the rows in sight
// (ListDynamicBinding): it says which row indices are in sight, and lays the live rows out after
// a change.

#include <cstdint>
#include <vector>

#include "framework/binding/IViewFactory.h"

namespace Vantor {

class IDynamicViewFactory : public IViewFactory {
public:
    // The indices of the rows in sight, ascending; valid until the next call.
    virtual const std::vector<int32_t>& GetDynamicList() = 0;
    virtual void RefreshView() = 0;

protected:
    ~IDynamicViewFactory() = default;
};

}  // namespace Vantor
