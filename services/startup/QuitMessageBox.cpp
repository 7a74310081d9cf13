/*
 * Opens a box whose answer comes back through a callback, which requests the quit on Yes and then
 * closes the box by name.
 */
#include "services/startup/QuitMessageBox.h"

#include <utility>

#include "engine/loop/Runtime.h"
#include "framework/screens/MessageBoxHook.h"

namespace Vantor::Quillan {

bool QuitMessageBox::Open(const std::string& boxName, std::string title, std::string message) {
    MessageBoxHook::MessageBoxArgs args;
    args.titleText = std::move(title);
    args.messageText = std::move(message);
    args.yesText = ConfirmText;
    // The name is captured by value because the answer can come after Open has returned, when the
    // caller's string may be gone.
    args.resultCallback = [boxName](MessageBoxResult result) { OnMessageBox(boxName, result); };
    MessageBoxHook::Current().Open(boxName, std::move(args));
    return MessageBoxHook::IsInstalled();
}

void QuitMessageBox::OnMessageBox(const std::string& boxName, MessageBoxResult result) {
    if (result == MessageBoxResult::Yes) {
        if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->RequestQuit();
    }
    MessageBoxHook::Current().Close(boxName, true);
}

}  // namespace Vantor::Quillan
