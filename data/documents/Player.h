#pragma once
// Player: the persistent player document: profile, story cursor, currencies, the companions'
// state of the day, the welfare counters, the unlocked activities and the pet's touch chats.
// Only the local server changes it, through the properties below, which forward to its
// PlayerMessage (DocumentMembers.h): an equal value does nothing, another one is marked in the
// record and appears in the next GetMessageBuffer. The nested records are changed in place
// through NpcAction() and the others.
//
// LastLogin, the time of the last start of the game, lives in the document only: it is saved but
// never travels. "Player.json" holds LastLogin, the 25 record fields in bit order and the five
// nested records. Reading a save assigns every key through the setters, so the first change set
// after loading carries every value that differs from a new record's; a missing key keeps the
// default, and a null nested record keeps the new, empty one.
//
// Threads: see Document.h.

#include "data/documents/Document.h"
#include "data/documents/DocumentMembers.h"
#include "data/documents/PlayerMessage.h"
#include "engine/core/TypeBuilder.h"
#include "engine/time/DateTime.h"

namespace Vantor::Quillan {

class Player final : public Document {
    ENGINE_OBJECT(Player, Document)
    QUILLAN_DOCUMENT(Player, PlayerMessage, QUILLAN_PLAYER_MESSAGE)

public:
    Player() = default;

    const engine::DateTime& LastLogin() const { return lastLogin_; }
    void SetLastLogin(const engine::DateTime& value) { lastLogin_ = value; }

private:
    static void Describe(engine::TypeBuilder<Player>& t);

    engine::DateTime lastLogin_;
};

}  // namespace Vantor::Quillan
