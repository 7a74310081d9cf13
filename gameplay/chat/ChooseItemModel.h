#pragma once
// ChooseItemModel: one choice button under the chat box's line: its text (raises "BtnText") and
// the command a tap on it runs.
//
//     auto item = std::make_shared<ChooseItemModel>("去公园", [this, node] { Choose(node); });

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/ICommand.h"

namespace Vantor::Quillan {

class ChooseItemModel : public Vantor::BindableObject {
    ENGINE_OBJECT(ChooseItemModel, Vantor::BindableObject)
public:
    ChooseItemModel() = default;
    ChooseItemModel(std::string text, std::function<void()> command);

    const std::string& BtnText() const { return btnText_; }
    void SetBtnText(std::string text) { SetProperty(btnText_, std::move(text), "BtnText"); }

    // Null for a button made without a command.
    Vantor::ICommand* BtnCommand() const { return btnCommand_.get(); }

private:
    static void Describe(engine::TypeBuilder<ChooseItemModel>& t);

    std::string btnText_;
    std::unique_ptr<Vantor::ICommand> btnCommand_;
};

}  // namespace Vantor::Quillan
