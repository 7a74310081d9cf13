/*
 * Looks the manager up anew on each call; true means only that a manager was handed the name, not
 * that the state was entered.
 */
#include "framework/screens/ScreenStates.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace Vantor {

bool ScreenStates::PushState(std::string_view stateName) {
    ScreenManagerEx* manager = ScreenManagerEx::Instance();
    if (!manager) {
        engine::Log::Error(engine::Format("No screen manager to push the state {0} on", stateName));
        return false;
    }
    manager->PushState(stateName);
    return true;
}

}  // namespace Vantor
