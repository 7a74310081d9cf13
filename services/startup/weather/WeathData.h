#pragma once
// WeathData: the body of the weather service's reply: the day's readings, yesterday and the
// forecast, today first.

#include <memory>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "services/startup/weather/WeathDetailData.h"

namespace Vantor::Quillan {

class WeathData final : public engine::Object {
    ENGINE_OBJECT(WeathData, engine::Object)
public:
    std::string shidu;
    double pm25 = 0;
    double pm10 = 0;
    std::string quality;
    std::string wendu;
    std::string ganmao;
    std::shared_ptr<WeathDetailData> yesterday;
    engine::List<std::shared_ptr<WeathDetailData>> forecast;

private:
    static void Describe(engine::TypeBuilder<WeathData>& t);
};

}  // namespace Vantor::Quillan
