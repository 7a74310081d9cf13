#include "data/documents/NewUserData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(NewUserData)

void NewUserData::Describe(engine::TypeBuilder<NewUserData>& t) {
    t.Field("player", &NewUserData::player);
    t.Field("inventory", &NewUserData::inventory);
    t.Field("state", &NewUserData::state);
    t.Field("version", &NewUserData::version);
}

}  // namespace Vantor::Quillan
