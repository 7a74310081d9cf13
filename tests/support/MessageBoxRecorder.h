#pragma once
// A message box manager for tests: it notes each box opened ("ErrorBox: title / message / yes")
// and closed ("ErrorBox with its callback"), and keeps the answer callback of the last one opened
// for the test to answer. Install it with MessageBoxHook::Scoped.

#include <functional>
#include <string>
#include <vector>

#include "framework/screens/MessageBoxHook.h"

namespace testsupport {

class MessageBoxRecorder final : public Vantor::MessageBoxHook {
public:
    void Open(const std::string& boxName, MessageBoxArgs args) override {
        opened.push_back(boxName + ": " + args.titleText.value_or("") + " / " + args.messageText.value_or("") + " / " +
                         args.yesText.value_or(""));
        answer = std::move(args.resultCallback);
    }
    void Close(const std::string& boxName, bool callback) override {
        closed.push_back(boxName + (callback ? " with its callback" : ""));
    }

    std::vector<std::string> opened;
    std::vector<std::string> closed;
    std::function<void(Vantor::MessageBoxResult)> answer;
};

}  // namespace testsupport
