#pragma once
// MessageBoxHook: what the layers below the screens ask of the message box manager: open a box
// by name with its texts and answer callback, now or queued, close it, and offer it the back key.
// The manager installs itself (Hook.h); without one there is no box: each call logs "Can not find
// MessageBoxManager instance" as an error, no callback is ever called, and the back key finds no
// box (NoMessageBox).
//
//     MessageBoxHook::MessageBoxArgs args;
//     args.titleText = "数据错误";
//     args.resultCallback = [](MessageBoxResult result) { ... };
//     MessageBoxHook::Current().Open("ErrorBox", std::move(args));

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/screens/MessageBoxExitResult.h"
#include "framework/screens/MessageBoxResult.h"
#include "framework/utility/Hook.h"

namespace Vantor {

class MessageBoxHook : public Hook<MessageBoxHook> {
public:
    // The texts of a box and its answer callback; a record made empty leaves them all unset.
    struct MessageBoxArgs {
        std::optional<std::string> titleText;
        std::optional<std::string> messageText;
        std::optional<std::string> yesText;
        std::optional<std::string> noText;
        std::function<void(MessageBoxResult)> resultCallback;
    };

    virtual ~MessageBoxHook() = default;

    // Shows the box registered under the name; when the player answers, the box is closed and
    // then the callback called with the answer.
    virtual void Open(const std::string& boxName, MessageBoxArgs args);
    // Queues the box to open later, lower priorities first; an empty name is ignored.
    virtual void PendingOpen(const std::string& boxName, MessageBoxArgs args, int32_t priority);
    // Closes the box; with callback set, a callback it still holds is called once with Cancel.
    virtual void Close(const std::string& boxName, bool callback);
    // Offers the back key to the box open now; NoMessageBox when none is.
    virtual MessageBoxExitResult PhysicExitCurrentMessageBox();
};

}  // namespace Vantor
