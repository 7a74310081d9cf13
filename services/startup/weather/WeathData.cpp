/*
 * Registers WeathData with the engine and ties the keys of the reply's body to its members;
 * yesterday and forecast lead on to the day records of WeathDetailData.
 */
#include "services/startup/weather/WeathData.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(WeathData)

void WeathData::Describe(engine::TypeBuilder<WeathData>& t) {
    t.Field("shidu", &WeathData::shidu);
    t.Field("pm25", &WeathData::pm25);
    t.Field("pm10", &WeathData::pm10);
    t.Field("quality", &WeathData::quality);
    t.Field("wendu", &WeathData::wendu);
    t.Field("ganmao", &WeathData::ganmao);
    t.Field("yesterday", &WeathData::yesterday);
    t.Field("forecast", &WeathData::forecast);
}

}  // namespace Vantor::Quillan
