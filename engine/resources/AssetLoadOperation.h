#pragma once
// AssetLoadOperation: loading a resource or a bundle asset as an operation a routine can wait on.
//
//   auto loading = engine::AssetLoadOperation::FromResources(engine::Resources::Instance(), "Dialogue/sectionList");
//   co_await engine::Completion(loading);
//   if (const auto& asset = loading->GetAsset()) ...
//
// The load runs on the main thread at the next MainThreadQueue drain (early in the next frame),
// never inside the call, so callers are written as for a load that takes time. A missing asset
// completes with none (and the usual single log line). The resources must outlive the load.

#include <functional>
#include <memory>
#include <string>

#include "engine/resources/Asset.h"
#include "engine/routines/IAsyncOperation.h"
#include "engine/thread/MainThreadQueue.h"

namespace engine {

class AssetBundleFolder;
class Resources;

class AssetLoadOperation final : public IAsyncOperation {
public:
    static std::shared_ptr<AssetLoadOperation> FromResources(Resources& resources, std::string path,
                                                             AssetKind kind = AssetKind::Text,
                                                             MainThreadQueue& queue = MainThreadQueue::Instance());
    static std::shared_ptr<AssetLoadOperation> FromBundle(AssetBundleFolder bundles, std::string bundle, std::string asset,
                                                          AssetKind kind = AssetKind::Text,
                                                          MainThreadQueue& queue = MainThreadQueue::Instance());

    bool IsDone() const override { return done_; }
    float Progress() const override { return done_ ? 1.0f : 0.0f; }
    // The asset once done; none before, or when it is missing.
    const std::shared_ptr<const Asset>& GetAsset() const { return asset_; }

private:
    AssetLoadOperation() = default;
    static std::shared_ptr<AssetLoadOperation> Schedule(std::function<std::shared_ptr<const Asset>()> load,
                                                        MainThreadQueue& queue);

    bool done_ = false;
    std::shared_ptr<const Asset> asset_;
};

}  // namespace engine
