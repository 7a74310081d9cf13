#pragma once
// A day's diary lines without an edit counter (no mask): the two dictionaries of NoteMessage in
// plain form. Declared beside it; no document holds one.

#include <cstdint>
#include <memory>

#include "data/documents/NoteItem.h"
#include "engine/core/Dictionary.h"
#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_NOTE_MESSAGE_EX(X)                                                                        \
    X(Dictionary, NoteDic, 0, Json, engine::Dictionary<int32_t, std::shared_ptr<::Vantor::Quillan::NoteItem>>) \
    X(Dictionary, NoteNPCDic, 1, Json, engine::Dictionary<int32_t, std::shared_ptr<::Vantor::Quillan::NoteItem>>)

class NoteMessageEx final : public Vantor::MessageRecord {
    VANTOR_RECORD(NoteMessageEx, QUILLAN_NOTE_MESSAGE_EX)
};

}  // namespace Vantor::Quillan
