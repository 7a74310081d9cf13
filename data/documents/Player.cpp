#include "data/documents/Player.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(Player)

void Player::Describe(engine::TypeBuilder<Player>& t) {
    t.Property("LastLogin", &Player::LastLogin, &Player::SetLastLogin);
    QUILLAN_PLAYER_MESSAGE(QUILLAN_DOCUMENT_PROPERTY)
}

}  // namespace Vantor::Quillan
