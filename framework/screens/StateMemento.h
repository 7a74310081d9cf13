#pragma once
// StateMemento: a saved stack of screen states (ScreenManagerEx::GetStateMemento), bottom first,
// so that restoring it (SetStateStackMemento) pushes the names in list order and the top comes
// out on top again; messageBox names a message box to reopen with it, empty for none.

#include <string>

#include "engine/core/List.h"
#include "engine/core/Object.h"

namespace Vantor {

class StateMemento final : public engine::Object {
    ENGINE_OBJECT(StateMemento, engine::Object)
public:
    engine::List<std::string> stateList;
    std::string messageBox;

    // No names, no message box.
    void Reset();
    // Becomes a copy of other.
    void SetData(const StateMemento& other);

private:
    static void Describe(engine::TypeBuilder<StateMemento>& t);
};

}  // namespace Vantor
