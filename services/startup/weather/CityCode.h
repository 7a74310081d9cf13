#pragma once
// CityCode: the city-code table "CityWeather/CityCode", the weather service's code of each city by
// province, shipped with the game and read through the resources.

#include <memory>

#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "services/startup/weather/CityInformation.h"

namespace Vantor::Quillan {

class CityCode final : public engine::Object {
    ENGINE_OBJECT(CityCode, engine::Object)
public:
    engine::List<std::shared_ptr<CityInformation>> cityinformation;

private:
    static void Describe(engine::TypeBuilder<CityCode>& t);
};

}  // namespace Vantor::Quillan
