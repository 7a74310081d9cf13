#pragma once
// IDataContext: the root of a screen (or of a list row) that binders attach their bindings to.
// It is unbound, or bound to one source; giving it a source binds every binding it holds, in the
// order they were added, and taking the source away unbinds them. The binding registry
// (BindingManager) gives and takes the source by name.

#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/binding/IBinding.h"

namespace Vantor {

class IDataContext {
public:
    virtual engine::Object* Source() const = 0;
    // Binds to source, or unbinds for nullptr.
    virtual void SetSource(engine::Object* source) = 0;
    bool IsBound() const { return Source() != nullptr; }
    virtual const std::vector<IBinding*>& BindingList() const = 0;
    virtual void AddBinding(IBinding* binding) = 0;
    virtual void RemoveBinding(IBinding* binding) = 0;
    // The text form log lines use, such as "DataContext (0000002A)".
    virtual std::string ToString() const = 0;

    // Each element in order, through the single forms.
    void AddBinding(std::span<IBinding* const> bindings) {
        for (IBinding* binding : bindings) AddBinding(binding);
    }
    void RemoveBinding(std::span<IBinding* const> bindings) {
        for (IBinding* binding : bindings) RemoveBinding(binding);
    }

protected:
    ~IDataContext() = default;
};

}  // namespace Vantor
