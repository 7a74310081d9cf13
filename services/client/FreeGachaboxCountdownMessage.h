#pragma once
// FreeGachaboxCountdownMessage: whether the free lottery box of a grade is counting down, and how
// long is left.

#include "data/common/GachaboxType.h"
#include "engine/time/TimeSpan.h"
#include "services/client/PayloadRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_FREE_GACHABOX_COUNTDOWN_MESSAGE(X) \
    X(Field, FreeType,     ::Vantor::Quillan::GachaboxType) \
    X(Field, HasCountdown, bool)                            \
    X(Field, Countdown,    engine::TimeSpan)

class FreeGachaboxCountdownMessage final : public engine::Object {
    QUILLAN_PAYLOAD_RECORD(FreeGachaboxCountdownMessage, QUILLAN_FREE_GACHABOX_COUNTDOWN_MESSAGE)
};

}  // namespace Vantor::Quillan
