#pragma once
// DailySign: the analytics event of a sign-in; name is the day of the sign-in cycle it claimed,
// 1 to 7.

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

class DailySign final : public engine::Object {
    ENGINE_OBJECT(DailySign, engine::Object)
public:
    DailySign() = default;
    explicit DailySign(int32_t day) : name(day) {}

    int32_t name = 0;

private:
    static void Describe(engine::TypeBuilder<DailySign>& t);
};

}  // namespace Vantor::Quillan
