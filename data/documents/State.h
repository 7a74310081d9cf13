#pragma once
// State: the persistent progress document: advertisement entries, books, outings, diary days,
// gifts, clothing entries, custom-chat search counters and the mission and level collections.
// Only the local server changes it, by adding, removing or changing records in its dictionaries;
// its record is the server form StateMessageEx, and the client copy (StateMessage) applies the
// change sets of GetMessageBuffer.
//
// TutorialState and TutorialFlag live in the document only: saved, never sent, used by no rule.
// "State.json" holds them, then the thirteen saved dictionaries in the order of StateParts.h
// (integer keys as decimal text); OptionChatInfos is the record's own and is not saved. Reading a
// save fills the dictionaries entry by entry, so the first change set after loading carries every
// saved entry. A null dictionary in a save keeps the new, empty one.
//
// Threads: see Document.h.

#include <cstdint>

#include "data/documents/Document.h"
#include "data/documents/DocumentMembers.h"
#include "data/documents/StateMessageEx.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

class State final : public Document {
    ENGINE_OBJECT(State, Document)
    QUILLAN_DOCUMENT(State, StateMessageEx, QUILLAN_STATE_MESSAGE_EX)

public:
    State() = default;

    int32_t TutorialState() const { return tutorialState_; }
    void SetTutorialState(int32_t value) { tutorialState_ = value; }
    uint32_t TutorialFlag() const { return tutorialFlag_; }
    void SetTutorialFlag(uint32_t value) { tutorialFlag_ = value; }

private:
    static void Describe(engine::TypeBuilder<State>& t);

    int32_t tutorialState_ = 0;
    uint32_t tutorialFlag_ = 0;
};

}  // namespace Vantor::Quillan
