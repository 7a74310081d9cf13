#pragma once
// DataPreloadTask: the start-up task that fills the data loader's cache from the asset bundles,
// one item of dataList per frame. An item names an asset under "Data" by the path the loader
// caches it under ("Common/KPIConfig", from the bundle "data/common") and the root record type
// it is read into ("KPIContainer"), one of the static tables' (GameDataSet::Tables()).
//
//     {"type": "DataPreloadTask", "fields": {"messageBoxName": "ErrorMessageBox",
//         "dataList": [{"path": "Common/KPIConfig", "typeName": "KPIContainer"}, ...]}}
//
// Progress after item i is i over the count; 1, and done, after the last. An item that does not
// load (no such asset, or a type that is no table's) logs "Failed to load data {0}" and opens the
// message box "数据错误" / "游戏资源读取错误！" / "确定", whose confirmation quits the game; the
// items after it load meanwhile, and the task still ends. Without a message box manager the error
// is only logged.

#include <memory>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "framework/loading/DataManager.h"
#include "services/startup/ITask.h"

namespace Vantor::Quillan {

class DataPreloadTask : public engine::Component, public ITask {
    ENGINE_OBJECT(DataPreloadTask, engine::Component)
public:
    class DataItem final : public engine::Object {
        ENGINE_OBJECT(DataItem, engine::Object)
    public:
        std::string path;
        std::string typeName;

    private:
        static void Describe(engine::TypeBuilder<DataItem>& t);
    };

    std::string messageBoxName;
    engine::List<std::shared_ptr<DataItem>> dataList;

    // Where the items load from and go to: the engine's resources and the game's data loader
    // unless a test gives others, which must outlive the task.
    void SetSources(engine::Resources& resources, DataManager& data) {
        resources_ = &resources;
        data_ = &data;
    }

    float Progress() const override { return progress_; }
    bool IsDone() const override { return done_; }
    void StartTask() override;

private:
    static void Describe(engine::TypeBuilder<DataPreloadTask>& t);

    engine::Routine PreLoadData();
    engine::Routine LoadFromBundle(std::shared_ptr<const DataItem> item);
    void OnBundleFailed(const DataItem& item);

    engine::Resources* resources_ = nullptr;
    DataManager* data_ = nullptr;
    float progress_ = 0;
    bool done_ = false;
};

}  // namespace Vantor::Quillan
