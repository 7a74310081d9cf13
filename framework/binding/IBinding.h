#pragma once
// IBinding: what a data context does with the bindings its binders add. Bind(source) connects to
// the data context's source (pushing the source's current value into the target at once) and
// Unbind() disconnects. Bindings belong to the binder components that made them; a data context
// only holds them.

#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace Vantor {

class IBinding {
public:
    virtual bool IsBound() const = 0;
    // Binding a bound binding unbinds it first.
    virtual void Bind(engine::Object& source) = 0;
    // Nothing when unbound.
    virtual void Unbind() = 0;
    // The text form log lines use, such as "Binding (0000ABCD)".
    virtual std::string ToString() const = 0;

protected:
    ~IBinding() = default;
};

// A number for the text form of a binding that is no engine object ("Binding (0000002A)"), new
// at each call. Main thread only.
inline uint32_t NewBindingId() {
    static uint32_t last = 0;
    return ++last;
}

}  // namespace Vantor
