#pragma once
// QuitMessageBox: the box a start-up task opens when the game cannot go on, by the box's name,
// with its title and message and the confirm text "确定". Confirming quits the game; any answer
// closes the box (with its callback option set). Without a message box manager the hook logs that
// there is none and no answer ever comes, which Open reports.
//
//     if (!QuitMessageBox::Open(messageBoxName, "数据错误", "游戏资源读取错误！")) { ... }

#include <string>

#include "framework/screens/MessageBoxResult.h"

namespace Vantor::Quillan {

class QuitMessageBox {
public:
    QuitMessageBox() = delete;

    static constexpr const char* ConfirmText = "确定";

    // Whether a message box manager took the box.
    static bool Open(const std::string& boxName, std::string title, std::string message);

private:
    static void OnMessageBox(const std::string& boxName, MessageBoxResult result);
};

}  // namespace Vantor::Quillan
