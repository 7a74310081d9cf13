/*
 * Registers WeatherInfo, the outermost object of the reply, and ties its keys to its members; data
 * and cityInfo lead on to nested objects of their own.
 */
#include "services/startup/weather/WeatherInfo.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(WeatherInfo)

void WeatherInfo::Describe(engine::TypeBuilder<WeatherInfo>& t) {
    t.Field("time", &WeatherInfo::time);
    t.Field("cityInfo", &WeatherInfo::cityInfo);
    t.Field("date", &WeatherInfo::date);
    t.Field("message", &WeatherInfo::message);
    t.Field("status", &WeatherInfo::status);
    t.Field("data", &WeatherInfo::data);
}

}  // namespace Vantor::Quillan
