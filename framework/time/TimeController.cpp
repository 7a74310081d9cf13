/*
 * Keeps the factors by name and recomputes their product after each change, then hands it to the
 * runtime's clock. SetTimeScale and RemoveTimeScale both end in ApplyTimeScale, so the clock
 * follows the map.
 */
#include "framework/time/TimeController.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/text/Format.h"

namespace Vantor {

ENGINE_REGISTER(TimeController)

SceneInstance<TimeController> TimeController::instance_;

void TimeController::Describe(engine::TypeBuilder<TimeController>& t) {
    t.Field("enableDebug", &TimeController::enableDebug_);
}

TimeController* TimeController::GetInstance() { return instance_.Get(); }

void TimeController::OnCreated() { instance_.Set(this); }

void TimeController::SetTimeScale(const std::string& name, float scaleFactor) {
    // Checked before the map is touched, so a rejected factor leaves the earlier one in force.
    // Zero is accepted and holds the product at 0 until it is replaced or removed.
    if (!std::isfinite(scaleFactor) || scaleFactor < 0) {
        throw engine::ArgumentError(engine::Format("Time scale factor {0} of {1} is negative or not finite", scaleFactor, name));
    }
    timeScaleDictionary_.insert_or_assign(name, scaleFactor);
    ApplyTimeScale();
}

void TimeController::RemoveTimeScale(std::string_view name) {
    const auto found = timeScaleDictionary_.find(name);
    if (found == timeScaleDictionary_.end()) {
        engine::Log::Warning(engine::Format("Unknown time scale name: {0}", name));
        return;
    }
    timeScaleDictionary_.erase(found);
    ApplyTimeScale();
}

void TimeController::ApplyTimeScale() {
    float scale = 1;
    // Multiplied afresh from 1, since a factor of 0 could not be divided out again. Factors 0.5
    // and 0.5 give 0.25; removing one gives 0.5.
    for (const auto& [name, factor] : timeScaleDictionary_) scale *= factor;
    timeScale_ = scale;
    GetRuntime().GetTime().SetScale(timeScale_);
    if (enableDebug_) engine::Log::Message(engine::Format("TimeScale changed: {0}", timeScale_));
}

}  // namespace Vantor
