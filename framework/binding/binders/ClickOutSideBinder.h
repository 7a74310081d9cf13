#pragma once
// ClickOutSideBinder: runs a view model's IOutsideCommand (the property at path) when a touch
// begins outside every rectangle listed in transforms (the areas that count as inside, such as a
// pop-up list and its opener): in the frame the first touch begins, at the primary pointer's
// position. A touch that is held does not run it again. Scene fields: path, transforms.

#include <string>

#include "engine/core/List.h"
#include "engine/widgets/WidgetRect.h"
#include "framework/binding/IOutsideCommand.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class ClickOutSideBinder final : public Binder {
    ENGINE_OBJECT(ClickOutSideBinder, Binder)
public:
    IOutsideCommand* Command() const { return command_.Get(); }
    void SetCommand(IOutsideCommand* command) { command_ = command; }

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    static void Describe(engine::TypeBuilder<ClickOutSideBinder>& t);
    bool IsInside(engine::Vector2 screenPoint) const;

    std::string path_;
    engine::List<engine::Ref<engine::WidgetRect>> transforms_;
    Binding* binding_ = nullptr;
    engine::Ref<IOutsideCommand> command_;
};

}  // namespace Vantor
