/*
 * Keeps a holder alive across scene loads, with a live tuning record, a saved baseline of it and a
 * list of modifiers. Creation takes the baseline before a modifier can be added; after that,
 * AddModifier and RemoveModifier restore the live record from the baseline and apply the list
 * again in order.
 */
#include "services/startup/GlobalManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "services/startup/ClientCopiesHook.h"
#include "services/startup/LevelTuningHook.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(GlobalManager)

engine::Ref<GlobalManager> GlobalManager::instance_;

GlobalManager* GlobalManager::Instance() {
    if (instance_) return instance_.Get();
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return nullptr;
    if (GlobalManager* found = runtime->FindInScenes<GlobalManager>()) {
        instance_ = found;
        return found;
    }
    GlobalManager& made = runtime->CreateObject("GlobalManager").Attach<GlobalManager>();
    instance_ = &made;
    made.Init();
    return &made;
}

void GlobalManager::OnCreated() {
    GetRuntime().GetTime().SetTargetFrameRate(60);
    GetRuntime().KeepAcrossLoads(Owner());
    dataSource_ = LevelTuningHook::Current().CreateDataSource();
    SaveData();
    Vantor::GlobalHolderHook::Install(this);
}

void GlobalManager::OnDisabled() {
    if (instance_.Get() == this) instance_ = nullptr;
}

void GlobalManager::OnDestroyed() {
    // A later holder may have installed itself since, and its hook must stay in place.
    if (&Vantor::GlobalHolderHook::Current() == this) Vantor::GlobalHolderHook::Install(nullptr);
}

void GlobalManager::Init() {
    levelData = LevelData{};
    for (const ClientCopiesHook::Copy copy : ClientCopiesHook::All) ClientCopiesHook::Current().CreateInstance(copy);
}

void GlobalManager::Cleaner() {
    for (const ClientCopiesHook::Copy copy : ClientCopiesHook::All) ClientCopiesHook::Current().ClearInstance(copy);
}

// Called while modifiers are applied, this makes their changes part of the baseline, and the next
// Refresh applies them on top again.
void GlobalManager::SaveData() {
    if (dataSource_) clonedDataSource_ = LevelTuningHook::Current().Clone(*dataSource_);
}

void GlobalManager::LoadData() {
    if (dataSource_ && clonedDataSource_) LevelTuningHook::Current().Restore(*dataSource_, *clonedDataSource_);
}

void GlobalManager::AddModifier(std::shared_ptr<IDataModifier> modifier) {
    // Duplicates are told by pointer, so two equal modifiers held by different pointers both
    // apply.
    if (modifier && std::find(modifierList_.begin(), modifierList_.end(), modifier) == modifierList_.end()) {
        modifierList_.push_back(std::move(modifier));
    }
    Refresh();
}

void GlobalManager::RemoveModifier(const std::shared_ptr<IDataModifier>& modifier) {
    std::erase(modifierList_, modifier);
    Refresh();
}

// Restoring first keeps modifiers from piling up: with a saved value of 10 and a modifier that
// adds 5, a second Refresh gives 15 again, not 20.
void GlobalManager::Refresh() {
    LoadData();
    if (!dataSource_) return;
    for (const auto& modifier : modifierList_) modifier->Modify(*dataSource_);
}

}  // namespace Vantor::Quillan
