/*
 * Walks dataList in order in a single coroutine, loading each asset from its bundle and handing
 * it, with the root type found for it, to the DataManager's PreLoad. The type name is resolved
 * first, so an unknown one costs no bundle load. Both failures end in OnBundleFailed and return
 * normally to the loop.
 */
#include "services/startup/DataPreloadTask.h"

#include <algorithm>
#include <cctype>

#include "data/tables/GameDataSet.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/AssetBundleFolder.h"
#include "engine/resources/AssetLoadOperation.h"
#include "engine/text/Format.h"
#include "framework/log/EngineLogger.h"
#include "services/startup/QuitMessageBox.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.DataPreloadTask"};

// The root record of the static table of that type name, or none.
const engine::TypeInfo* TableType(const std::string& typeName) {
    for (const GameDataSet::Table& table : GameDataSet::Tables()) {
        if (table.type->Name() == typeName) return table.type;
    }
    return nullptr;
}

std::string Lower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which bytes above 127 can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

ENGINE_REGISTER(DataPreloadTask)
ENGINE_REGISTER(DataPreloadTask::DataItem)

void DataPreloadTask::DataItem::Describe(engine::TypeBuilder<DataItem>& t) {
    t.Field("path", &DataItem::path);
    t.Field("typeName", &DataItem::typeName);
}

void DataPreloadTask::Describe(engine::TypeBuilder<DataPreloadTask>& t) {
    t.Field("messageBoxName", &DataPreloadTask::messageBoxName);
    t.Field("dataList", &DataPreloadTask::dataList);
}

void DataPreloadTask::StartTask() { RunRoutine(PreLoadData()); }

engine::Routine DataPreloadTask::PreLoadData() {
    // An empty list skips the loop, and with it the division by count, and is done at once.
    const size_t count = dataList.size();
    for (size_t i = 0; i < count; ++i) {
        co_await LoadFromBundle(dataList[i]);
        // With four items the values are 0, 0.25, 0.5 and 0.75; the final 1 is set after the loop.
        progress_ = static_cast<float>(i) / static_cast<float>(count);
        co_await engine::NextFrame();
    }
    progress_ = 1;
    done_ = true;
}

// The item is taken as a shared pointer by value, so the coroutine keeps it alive while it is
// suspended.
engine::Routine DataPreloadTask::LoadFromBundle(std::shared_ptr<const DataItem> item) {
    const engine::TypeInfo* type = TableType(item->typeName);
    if (!type) {
        OnBundleFailed(*item);
        co_return;
    }
    // "Data/Common/KPIConfig": the bundle "data/common", the asset "KPIConfig".
    const std::string assetPath = engine::Format("{0}/{1}", DataManager::BaseDirectory, item->path);
    // The slash put in by the format above guarantees a match. The last one is taken, so deeper
    // folders stay in the bundle name, and only that name is lowered; the asset keeps its case.
    const size_t slash = assetPath.rfind('/');
    engine::Resources& resources = resources_ ? *resources_ : engine::Resources::Instance();
    const auto loading = engine::AssetLoadOperation::FromBundle(
        engine::AssetBundleFolder(resources), Lower(assetPath.substr(0, slash)), assetPath.substr(slash + 1));
    co_await engine::Completion(*loading);
    const auto& asset = loading->GetAsset();
    if (!asset) {
        OnBundleFailed(*item);
        co_return;
    }
    (data_ ? *data_ : DataManager::Instance()).PreLoad(item->path, *type, *asset);
}

void DataPreloadTask::OnBundleFailed(const DataItem& item) {
    logger.Error("Failed to load data {0}", item.path);
    QuitMessageBox::Open(messageBoxName, "数据错误", "游戏资源读取错误！");
}

}  // namespace Vantor::Quillan
