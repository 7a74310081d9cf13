#pragma once
// InGameData: the score of a level of the level mode, a component of the level's scene. Setting
// Score passes it on to the level tasks as progress of the KPI kind Score (LevelTaskHook).
//
//     InGameData::CalculateScore(5);   // adds 5 to the scene's score; returns 5
//
// Instance is the one that registered when it was created, else the first in the loaded scenes;
// with none it logs "Can not find GameData instance" and is null. Main thread only.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Vantor::Quillan {

class InGameData : public engine::Component {
    ENGINE_OBJECT(InGameData, engine::Component)
public:
    // Scene setting.
    bool UseExternalData = false;

    static InGameData* Instance();

    double Score() const { return score_; }
    void SetScore(double score);
    void Reset() { SetScore(0); }
    // Adds score to the instance's Score and returns score; without an instance only the latter.
    static float CalculateScore(float score);

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    static void Describe(engine::TypeBuilder<InGameData>& t);

    static engine::Ref<InGameData> instance_;
    double score_ = 0;
};

}  // namespace Vantor::Quillan
