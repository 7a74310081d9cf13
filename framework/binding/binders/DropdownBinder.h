#pragma once
// DropdownBinder: binds the OptionPicker on its object: stringOptionsPath (when set) to its
// options, a source list of texts (StringOptions clears the options, adds one per item in order
// and refreshes the caption), then valuePath to the chosen index. The player's choice writes the
// new index back at once.

#include <string>

#include "engine/core/Collection.h"
#include "engine/widgets/OptionPicker.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class DropdownBinder final : public Binder {
    ENGINE_OBJECT(DropdownBinder, Binder)
public:
    const engine::Collection* StringOptions() const;
    void SetStringOptions(const engine::Collection* options);

protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<DropdownBinder>& t);

    std::string valuePath_;
    std::string stringOptionsPath_;
    engine::Ref<engine::OptionPicker> target_;
};

}  // namespace Vantor
