#pragma once
// LoadImageItemBinder: binds the address of the LoadImageItem on its object to a source property
// (one way, the default converter), so a list row shows the picture of its item. Scene field:
// textSourcePath.

#include <string>

#include "framework/binding/binders/Binder.h"
#include "framework/images/LoadImageItem.h"

namespace Vantor {

class LoadImageItemBinder final : public Binder {
    ENGINE_OBJECT(LoadImageItemBinder, Binder)
protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<LoadImageItemBinder>& t);

    std::string textSourcePath_;
    engine::Ref<LoadImageItem> target_;
};

}  // namespace Vantor
