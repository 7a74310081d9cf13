#pragma once
// GlobalManager: the holder object that lives from the login to the end of the process and
// carries what must outlive a scene: the client copies of the documents (made by Init), the
// screen stack kept for the next scene (StateMementtoSave, which the next scene's
// ScreenManagerInitState restores through GlobalHolderHook, installed here), the level mode's
// tuning record with its modifiers, and the level mode's progress (levelData).
//
//     GlobalManager::Instance()->StateMementtoSave.SetData(ScreenManagerEx::Instance()->GetStateMemento());
//
// Instance returns the live holder, else adopts one found in the loaded scenes (without Init, so
// without client copies or levelData: scenes never place one, and the content checker reports one
// that does), else makes the object "GlobalManager" carrying a new one and calls Init. At creation
// the holder asks for 60 frames a second and keeps its object across scene loads.
//
// The tuning record comes from LevelTuningHook; with none installed there is no record, and
// SaveData, LoadData and Refresh do nothing. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/screens/GlobalHolderHook.h"
#include "framework/screens/StateMemento.h"
#include "services/startup/IDataModifier.h"

namespace Vantor::Quillan {

class GlobalManager : public engine::Component, public Vantor::GlobalHolderHook {
    ENGINE_OBJECT(GlobalManager, engine::Component)
public:
    // What the level screens write and read of the level last played.
    struct LevelData {
        bool isNeedOpen = false;
        bool isSuccess = false;
        int32_t lastLevelID = -1;
    };

    // Null only without a runtime.
    static GlobalManager* Instance();

    // Set once by the home screen when it first asks for a banner advertisement.
    bool loadBannerAd = false;
    Vantor::StateMemento StateMementtoSave;
    std::string nextSceneName;
    // Made by Init.
    std::optional<LevelData> levelData;

    // Makes levelData and the client copies (ClientCopiesHook), in their order.
    void Init();
    // Clears the client copies.
    void Cleaner();

    // The saved copy becomes a copy of the live record.
    void SaveData();
    // The live record out of play, its tuning values those of the saved copy.
    void LoadData();
    // Adds (if absent) or removes (if present) the modifier, then Refresh.
    void AddModifier(std::shared_ptr<IDataModifier> modifier);
    void RemoveModifier(const std::shared_ptr<IDataModifier>& modifier);
    // LoadData, then every modifier on the live record in the order they were added.
    void Refresh();

    // The live record and its saved copy; null without a LevelTuningHook.
    engine::Object* DataSource() const { return dataSource_.get(); }
    const engine::Object* ClonedDataSource() const { return clonedDataSource_.get(); }

    Vantor::StateMemento* StateMementoToSave() override { return &StateMementtoSave; }

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    static engine::Ref<GlobalManager> instance_;

    std::unique_ptr<engine::Object> dataSource_;
    std::unique_ptr<engine::Object> clonedDataSource_;
    std::vector<std::shared_ptr<IDataModifier>> modifierList_;
};

}  // namespace Vantor::Quillan
