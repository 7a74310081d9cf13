/*
 * Supplies the hook's default behaviour: each call logs the same error and drops its arguments, so
 * callers need not test for a manager first.
 */
#include "framework/screens/MessageBoxHook.h"

#include "engine/log/Log.h"

namespace Vantor {
namespace {

void NoManager() { engine::Log::Error("Can not find MessageBoxManager instance"); }

}  // namespace

void MessageBoxHook::Open(const std::string&, MessageBoxArgs) { NoManager(); }

void MessageBoxHook::PendingOpen(const std::string&, MessageBoxArgs, int32_t) { NoManager(); }

void MessageBoxHook::Close(const std::string&, bool) { NoManager(); }

MessageBoxExitResult MessageBoxHook::PhysicExitCurrentMessageBox() {
    NoManager();
    return MessageBoxExitResult::NoMessageBox;
}

}  // namespace Vantor
