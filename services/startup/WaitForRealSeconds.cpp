#include "services/startup/WaitForRealSeconds.h"

#include "engine/loop/Runtime.h"

namespace Vantor::Quillan {

namespace {
const engine::Time* CurrentTime() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? &runtime->GetTime() : nullptr;
}
}  // namespace

WaitForRealSeconds::WaitForRealSeconds(double seconds)
    : time_(CurrentTime()), end_((time_ ? time_->RealSeconds() : 0) + seconds) {}

bool WaitForRealSeconds::StillWaiting() const { return time_ && time_->RealSeconds() < end_; }

}  // namespace Vantor::Quillan
