#pragma once
// AlbumContainer: the root record of the table "Common/AlbumData": the albums.

#include <cstdint>
#include <memory>

#include "data/tables/wardrobe/AlbumData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_ALBUM_CONTAINER_MEMBERS(X) \
    X(OptionalList, Albums, engine::List<std::shared_ptr<::Vantor::Quillan::AlbumData>>)

class AlbumContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(AlbumContainer, engine::Object, QUILLAN_ALBUM_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
