#pragma once
// InteractableBinder: makes the widgets listed in targets interactable or not by a source flag.
// It needs no widget of its own. Scene fields: path, targets.

#include <string>

#include "engine/core/List.h"
#include "engine/widgets/Interactive.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class InteractableBinder final : public Binder {
    ENGINE_OBJECT(InteractableBinder, Binder)
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);

protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<InteractableBinder>& t);

    std::string path_;
    engine::List<engine::Ref<engine::Interactive>> targets_;
    bool interactable_ = true;
};

}  // namespace Vantor
