#pragma once
// WeatherInfo: the weather service's reply for a city code, read from its JSON; the member names
// are its keys. Only data.forecast[0] is used.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "services/startup/weather/CityInfo.h"
#include "services/startup/weather/WeathData.h"

namespace Vantor::Quillan {

class WeatherInfo final : public engine::Object {
    ENGINE_OBJECT(WeatherInfo, engine::Object)
public:
    std::string time;
    std::shared_ptr<CityInfo> cityInfo;
    std::string date;
    std::string message;
    int32_t status = 0;
    std::shared_ptr<WeathData> data;

private:
    static void Describe(engine::TypeBuilder<WeatherInfo>& t);
};

}  // namespace Vantor::Quillan
