#pragma once
// IHoldCommand: an action that tells a tap from a long press (HoldButtonBinder). With Greater it
// runs while the press lasts longer than DelayTime seconds, once per press; with Less it runs on
// release when the press lasted at most DelayTime.

#include <cstdint>

#include "engine/core/Object.h"

namespace Vantor {

enum class ECompare : int32_t { Greater = 0, Less = 1 };

class IHoldCommand : public engine::Object {
    ENGINE_OBJECT(IHoldCommand, engine::Object)
public:
    virtual ECompare Compare() const = 0;
    virtual void SetCompare(ECompare compare) = 0;
    virtual float DelayTime() const = 0;
    virtual void SetDelayTime(float seconds) = 0;
    virtual void Execute() = 0;
};

}  // namespace Vantor
