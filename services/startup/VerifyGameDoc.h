#pragma once
// VerifyGameDoc: the start-up task that refuses a save written by a newer version of the game,
// before the login could open it (the save service would take such a save for unreadable and
// start a new one over it). It reads "Version.json" of the data folder with the save's key
// material (EncryptionService); the backup is not consulted.
//
//     {"type": "VerifyGameDoc", "fields": {"messageBoxName": "ErrorMessageBox"}}
//
// No file, a file that does not read, an empty saveVersion, or a version up to
// Version::CurrentVersion: done at once. Versions are dotted numbers compared part by part
// ("1.0.10" is newer than "1.0.9"; missing parts count as 0). A newer version, or a text that is
// not dotted numbers, logs "Invalid save version {0}, path = {1}" and opens the box "版本错误" /
// "游戏低版本不能使用高版本存档！" / "确定", whose confirmation quits; the task is never done, so
// the chain stops there. With no message box manager to show it, the game quits at once. Either
// way the save files are left as they are.

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "services/startup/ITask.h"

namespace Vantor::Quillan {

class VerifyGameDoc : public engine::Component, public ITask {
    ENGINE_OBJECT(VerifyGameDoc, engine::Component)
public:
    std::string messageBoxName;

    float Progress() const override { return progress_; }
    bool IsDone() const override { return done_; }
    void StartTask() override;

    // Whether this game may open a save of that version (empty: a save that names none).
    static bool CanOpen(std::string_view saveVersion);

private:
    static void Describe(engine::TypeBuilder<VerifyGameDoc>& t);

    void VerifyGameSaveDocFailed();

    float progress_ = 0;
    bool done_ = false;
};

}  // namespace Vantor::Quillan
