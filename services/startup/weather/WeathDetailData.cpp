/*
 * Registers WeathDetailData and ties the keys of one day's record to its members, text except for
 * the number aqi. The strings are the reply's own keys, so renaming a member must leave its string
 * as it is.
 */
#include "services/startup/weather/WeathDetailData.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(WeathDetailData)

void WeathDetailData::Describe(engine::TypeBuilder<WeathDetailData>& t) {
    t.Field("date", &WeathDetailData::date);
    t.Field("sunrise", &WeathDetailData::sunrise);
    t.Field("high", &WeathDetailData::high);
    t.Field("low", &WeathDetailData::low);
    t.Field("sunset", &WeathDetailData::sunset);
    t.Field("aqi", &WeathDetailData::aqi);
    t.Field("ymd", &WeathDetailData::ymd);
    t.Field("week", &WeathDetailData::week);
    t.Field("fx", &WeathDetailData::fx);
    t.Field("fl", &WeathDetailData::fl);
    t.Field("type", &WeathDetailData::type);
    t.Field("notice", &WeathDetailData::notice);
}

}  // namespace Vantor::Quillan
