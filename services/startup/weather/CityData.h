#pragma once
// CityData: one city of the city-code table: its name without the suffix 市 and the weather
// service's code for it.

#include <string>

#include "engine/core/Object.h"

namespace Vantor::Quillan {

class CityData final : public engine::Object {
    ENGINE_OBJECT(CityData, engine::Object)
public:
    std::string cityname;
    std::string id;

private:
    static void Describe(engine::TypeBuilder<CityData>& t);
};

}  // namespace Vantor::Quillan
