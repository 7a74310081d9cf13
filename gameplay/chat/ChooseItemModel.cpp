/*
 * Builds a choice button from a label and a callback, wrapping the callback in a command the
 * button owns.
 */
#include "gameplay/chat/ChooseItemModel.h"

#include "engine/core/TypeBuilder.h"
#include "framework/binding/RelayCommand.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(ChooseItemModel)

ChooseItemModel::ChooseItemModel(std::string text, std::function<void()> command)
    : btnText_(std::move(text)), btnCommand_(std::make_unique<Vantor::RelayCommand>(std::move(command))) {}

void ChooseItemModel::Describe(engine::TypeBuilder<ChooseItemModel>& t) {
    t.Property("BtnText", &ChooseItemModel::BtnText, &ChooseItemModel::SetBtnText);
    // Has no setter, so a button keeps the command it was made with.
    t.Property("BtnCommand", &ChooseItemModel::BtnCommand);
}

}  // namespace Vantor::Quillan
