#pragma once
// PropertyNameCheck: catches a misspelt name in a setter that notifies. Bindings read a property
// back by the name its notification carries, so a setter that raises a name its class does not
// have (SetProperty(gold_, gold, "Glod")) makes a binding that silently never updates. While the
// check is on, every name a bindable source or a record raises is looked up in the sender's
// property table, and one that is not there throws engine::ArgumentError "Type {0} has no
// property {1}" from the setter. A null name (all properties) always passes.
//
// The check is on in debug builds and wherever it is turned on (tests that show it use a Scope);
// off, a notification pays one test of a flag and no lookup. It is switched on the main thread,
// where the notifications run.

#include <utility>

#include "engine/core/Object.h"
#include "framework/binding/PropertyName.h"

namespace Vantor {

class PropertyNameCheck {
public:
    static bool IsOn() { return on_; }
    // Returns whether it was on.
    static bool SetOn(bool on) { return std::exchange(on_, on); }

    static void Check(const engine::Object& sender, PropertyName name) {
        if (IsOn()) [[unlikely]] Require(sender, name);
    }

    // Sets the check for its lifetime, then puts back what was there.
    class Scope {
    public:
        explicit Scope(bool on) : was_(SetOn(on)) {}
        ~Scope() { SetOn(was_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool was_;
    };

private:
    static void Require(const engine::Object& sender, PropertyName name);

#ifdef NDEBUG
    static inline bool on_ = false;
#else
    static inline bool on_ = true;
#endif
};

}  // namespace Vantor
