#pragma once
// CityInformation: one province of the city-code table: its name without the suffix 省 and its cities.

#include <memory>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "services/startup/weather/CityData.h"

namespace Vantor::Quillan {

class CityInformation final : public engine::Object {
    ENGINE_OBJECT(CityInformation, engine::Object)
public:
    std::string province;
    engine::List<std::shared_ptr<CityData>> city;

private:
    static void Describe(engine::TypeBuilder<CityInformation>& t);
};

}  // namespace Vantor::Quillan
