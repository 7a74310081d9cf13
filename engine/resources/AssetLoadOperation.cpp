#include "engine/resources/AssetLoadOperation.h"

#include "engine/resources/AssetBundleFolder.h"
#include "engine/resources/Resources.h"

namespace engine {

std::shared_ptr<AssetLoadOperation> AssetLoadOperation::FromResources(Resources& resources, std::string path,
                                                                      AssetKind kind, MainThreadQueue& queue) {
    return Schedule([&resources, path = std::move(path), kind] { return resources.Load(path, kind); }, queue);
}

std::shared_ptr<AssetLoadOperation> AssetLoadOperation::FromBundle(AssetBundleFolder bundles, std::string bundle,
                                                                   std::string asset, AssetKind kind,
                                                                   MainThreadQueue& queue) {
    return Schedule([bundles, bundle = std::move(bundle), asset = std::move(asset), kind]() mutable {
        return bundles.Load(bundle, asset, kind);
    }, queue);
}

std::shared_ptr<AssetLoadOperation> AssetLoadOperation::Schedule(std::function<std::shared_ptr<const Asset>()> load,
                                                                 MainThreadQueue& queue) {
    auto operation = std::shared_ptr<AssetLoadOperation>(new AssetLoadOperation());
    queue.Post([weak = std::weak_ptr<AssetLoadOperation>(operation), load = std::move(load)] {
        const auto alive = weak.lock();
        if (!alive) return;
        alive->asset_ = load();
        alive->done_ = true;
    });
    return operation;
}

}  // namespace engine
