#pragma once
// CityInfo: the city a reply of the weather service is about.

#include <string>

#include "engine/core/Object.h"

namespace Vantor::Quillan {

class CityInfo final : public engine::Object {
    ENGINE_OBJECT(CityInfo, engine::Object)
public:
    std::string city;
    std::string cityId;
    std::string parent;
    std::string updateTime;

private:
    static void Describe(engine::TypeBuilder<CityInfo>& t);
};

}  // namespace Vantor::Quillan
