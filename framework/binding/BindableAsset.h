#pragma once
// BindableAsset: the bindable base of data assets. The engine's data assets are plain reflected
// objects, so this is BindableObject's twin under its own name. See BindableSource.h.

#include "engine/core/Object.h"
#include "framework/binding/BindableSource.h"

namespace Vantor {

class BindableAsset : public BindableSource<engine::Object> {
    ENGINE_OBJECT(BindableAsset, engine::Object)
protected:
    BindableAsset() = default;

private:
    static void Describe(engine::TypeBuilder<BindableAsset>& t);
};

}  // namespace Vantor
