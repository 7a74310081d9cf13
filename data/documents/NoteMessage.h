#pragma once
// NoteMessage: the diary of one day in the state's Notes, under the day's date text. The same
// class serves the server document and the client copy: NoteDic holds the player's lines,
// NoteNPCDic the companions', each by line index.
//
// A day that the client already holds travels only when its own mask is set: changes inside the
// two dictionaries alone do not mark it. Every change of a day's lines therefore also increments
// UpdateFlag, which marks the day and lets its inner deltas travel.

#include <cstdint>
#include <memory>

#include "data/documents/NoteItem.h"
#include "framework/binding/ObservableDictionary.h"
#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_NOTE_MESSAGE(X)                                                                                  \
    X(Field, UpdateFlag, 0, Json, int32_t)                                                                       \
    X(Dictionary, NoteDic, 0, Json, Vantor::ObservableDictionary<int32_t, std::shared_ptr<::Vantor::Quillan::NoteItem>>) \
    X(Dictionary, NoteNPCDic, 1, Json, Vantor::ObservableDictionary<int32_t, std::shared_ptr<::Vantor::Quillan::NoteItem>>)

class NoteMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(NoteMessage, QUILLAN_NOTE_MESSAGE)
};

}  // namespace Vantor::Quillan
