#pragma once
// LevelTuningHook: the level mode's tuning record (GameDataSourceModel, a class of the screens)
// as the global holder keeps it: a live record and a saved copy it is rebuilt from. The screens
// install the hook (Hook.h); until then there is no record, and the holder's SaveData, LoadData
// and Refresh do nothing.

#include <memory>

#include "engine/core/Object.h"
#include "framework/utility/Hook.h"

namespace Vantor::Quillan {

class LevelTuningHook : public Vantor::Hook<LevelTuningHook> {
public:
    virtual ~LevelTuningHook() = default;

    // A new record, every value 0; null for none.
    virtual std::unique_ptr<engine::Object> CreateDataSource() { return nullptr; }
    // A member-wise copy of a record it made (Clone).
    virtual std::unique_ptr<engine::Object> Clone(const engine::Object& /*dataSource*/) { return nullptr; }
    // The record out of play (inGamePlay false), with every tuning value of saved copied in
    // (CopyClone).
    virtual void Restore(engine::Object& /*dataSource*/, const engine::Object& /*saved*/) {}
};

}  // namespace Vantor::Quillan
