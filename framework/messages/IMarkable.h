#pragma once
// IMarkable: an object with a dirty mask, bit i standing for its field with index i.

#include <cstdint>

namespace Vantor {

class IMarkable {
public:
    virtual std::int32_t DirtyFlags() const = 0;
    virtual void SetDirtyFlags(std::int32_t flags) = 0;

protected:
    ~IMarkable() = default;
};

}  // namespace Vantor
