#pragma once
// IDataModifier: a change to the level mode's tuning record (GameDataSourceModel, a class of the
// screens, seen here as the object LevelTuningHook made), applied each time the global holder
// rebuilds the record from its saved copy.

#include "engine/core/Object.h"

namespace Vantor::Quillan {

class IDataModifier {
public:
    virtual ~IDataModifier() = default;

    // Changes the record in place.
    virtual void Modify(engine::Object& dataSource) = 0;
};

}  // namespace Vantor::Quillan
