#include "data/common/Config.h"

namespace Vantor::Quillan {

// Only the time of day counts; the date is the zero date.
const engine::DateTime Config::DayTime{7 * engine::TimeSpan::TicksPerHour};
const engine::DateTime Config::NightTime{19 * engine::TimeSpan::TicksPerHour};

}  // namespace Vantor::Quillan
