#pragma once
// Metadata: the write counters of a save, the record of "Metadata.json". Each counts the writes
// of its file since the save was created; the cloud copies use them as document versions.

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

class Metadata final : public engine::Object {
    ENGINE_OBJECT(Metadata, engine::Object)
public:
    int32_t playerDocVersion = 0;
    int32_t inventoryDocVersion = 0;
    int32_t stateDocVersion = 0;
    int32_t versionDocVersion = 0;

private:
    static void Describe(engine::TypeBuilder<Metadata>& t);
};

}  // namespace Vantor::Quillan
