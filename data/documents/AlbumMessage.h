#pragma once
// An unlocked album picture, under the album row's name (AlbumId is the row's item id, another text).

#include <optional>
#include <string>

#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_ALBUM_MESSAGE(X)                            \
    X(Field, AlbumId, 0, Json, std::optional<std::string>)  \
    X(Field, IsNew, 1, Json, bool)

class AlbumMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(AlbumMessage, QUILLAN_ALBUM_MESSAGE)
};

}  // namespace Vantor::Quillan
