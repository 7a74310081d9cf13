#pragma once
// DataContext: the scene component that is a screen's (or a list row's) IDataContext. A
// DataContextRegister on the same object enrols it with the BindingManager under a source name;
// binder components below it find it with BindingUtility::FindDataContext and add their bindings.
//
// Binding problems are log lines, not errors: adding a binding twice logs a warning and keeps
// one, removing an unknown one logs a warning, and a binding whose path names no property (the
// argument error of BindingUtility) is logged and left unbound while the others bind.

#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/binding/IDataContext.h"

namespace Vantor {

class DataContext : public engine::Component, public IDataContext {
    ENGINE_OBJECT(DataContext, engine::Component)
public:
    using IDataContext::AddBinding;
    using IDataContext::RemoveBinding;

    engine::Object* Source() const override { return source_; }
    // A new source unbinds the old one first, even when it is the same object.
    void SetSource(engine::Object* source) override;
    const std::vector<IBinding*>& BindingList() const override { return bindingList_; }
    // Appends the binding, and binds it at once when the context is bound.
    void AddBinding(IBinding* binding) override;
    // Takes the binding out, and unbinds it when the context is bound.
    void RemoveBinding(IBinding* binding) override;
    // "DataContext (" + the instance id in eight upper-case hex digits + ")".
    std::string ToString() const override;

private:
    void BindSource(engine::Object& source);
    static void BindOne(IBinding& binding, engine::Object& source);
    void UnbindSource();
    // Calls each binding that is in the list when the call begins and still in it at its turn,
    // so that bindings added or removed by a binding's own work are neither doubled nor touched.
    template <class F>
    void ForEachBinding(F&& call);

    engine::Object* source_ = nullptr;
    std::vector<IBinding*> bindingList_;
};

}  // namespace Vantor
