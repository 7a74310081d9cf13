/*
 * Holds a level's running score and reports the new total to the level tasks at every change.
 * Static callers reach the component through Instance, and additions go through SetScore so that
 * the report is not missed.
 */
#include "services/startup/InGameData.h"

#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "framework/log/EngineLogger.h"
#include "services/startup/LevelTaskHook.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.InGameData"};

}  // namespace

ENGINE_REGISTER(InGameData)

engine::Ref<InGameData> InGameData::instance_;

void InGameData::Describe(engine::TypeBuilder<InGameData>& t) {
    t.Field("UseExternalData", &InGameData::UseExternalData);
    t.Property("Score", &InGameData::Score, &InGameData::SetScore);
}

InGameData* InGameData::Instance() {
    if (instance_) return instance_.Get();
    const engine::Runtime* runtime = engine::Runtime::Current();
    // The found component is not stored in instance_, so the next call searches again.
    if (InGameData* found = runtime ? runtime->FindInScenes<InGameData>() : nullptr) return found;
    logger.Error("Can not find GameData instance");
    return nullptr;
}

void InGameData::SetScore(double score) {
    score_ = score;
    LevelTaskHook::Current().UpdateData(static_cast<float>(score), KPIType::Score);
}

// The tasks get the total, not the step: at a score of 10, adding 5 reports 15 and returns 5.
float InGameData::CalculateScore(float score) {
    if (InGameData* data = Instance()) data->SetScore(data->Score() + score);
    return score;
}

void InGameData::OnCreated() { instance_ = this; }

void InGameData::OnDisabled() {
    if (instance_.Get() == this) instance_ = nullptr;
}

}  // namespace Vantor::Quillan
