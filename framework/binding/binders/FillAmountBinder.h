#pragma once
// FillAmountBinder: shows a source number from 0 to 1 as the fill amount of the Picture on its
// object. Scene field: path.

#include <string>

#include "engine/widgets/Picture.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class FillAmountBinder final : public Binder {
    ENGINE_OBJECT(FillAmountBinder, Binder)
protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<FillAmountBinder>& t);

    std::string path_;
    engine::Ref<engine::Picture> target_;
};

}  // namespace Vantor
