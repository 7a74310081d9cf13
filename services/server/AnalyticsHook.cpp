#include "services/server/AnalyticsHook.h"

namespace Vantor::Quillan {

void AnalyticsHook::SendEvent(const engine::Object&) {}

}  // namespace Vantor::Quillan
