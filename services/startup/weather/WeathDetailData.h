#pragma once
// WeathDetailData: the weather of one day in the weather service's reply. Only type (the weather text,
// such as 晴) and notice (a tip) are used.

#include <string>

#include "engine/core/Object.h"

namespace Vantor::Quillan {

class WeathDetailData final : public engine::Object {
    ENGINE_OBJECT(WeathDetailData, engine::Object)
public:
    std::string date;
    std::string sunrise;
    std::string high;
    std::string low;
    std::string sunset;
    double aqi = 0;
    std::string ymd;
    std::string week;
    std::string fx;
    std::string fl;
    std::string type;
    std::string notice;

private:
    static void Describe(engine::TypeBuilder<WeathDetailData>& t);
};

}  // namespace Vantor::Quillan
