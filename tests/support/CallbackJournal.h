#pragma once
// A record of component callbacks, for tests of the engine's lifecycle. While a CallbackJournal
// lives, every JournalComponent writes "<object name>.<callback>" into it (for example
// "A.OnCreated", "A.OnFocusChanged(false)"), then calls react, where a test makes things happen
// in the middle of a callback.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace testsupport {

class JournalComponent;

class CallbackJournal {
public:
    CallbackJournal();
    ~CallbackJournal();
    CallbackJournal(const CallbackJournal&) = delete;
    CallbackJournal& operator=(const CallbackJournal&) = delete;

    static CallbackJournal* Current();

    std::vector<std::string> lines;
    std::function<void(JournalComponent&, std::string_view callback)> react;

    // The lines that contain fragment, in order.
    std::vector<std::string> Matching(std::string_view fragment) const;
    void Clear() { lines.clear(); }

private:
    CallbackJournal* previous_;
};

class JournalComponent : public engine::Component {
    ENGINE_OBJECT(JournalComponent, engine::Component)
public:
    int frames = 0;

protected:
    void OnCreated() override { Note("OnCreated"); }
    void OnEnabled() override { Note("OnEnabled"); }
    void OnStarted() override { Note("OnStarted"); }
    void OnFrame() override {
        ++frames;
        Note("OnFrame");
    }
    void OnLateFrame() override { Note("OnLateFrame"); }
    void OnDisabled() override { Note("OnDisabled"); }
    void OnDestroyed() override { Note("OnDestroyed"); }
    void OnFocusChanged(bool focused) override { Note(focused ? "OnFocusChanged(true)" : "OnFocusChanged(false)"); }
    void OnPauseChanged(bool paused) override { Note(paused ? "OnPauseChanged(true)" : "OnPauseChanged(false)"); }
    void OnQuit() override { Note("OnQuit"); }

private:
    void Note(std::string_view callback);
};

}  // namespace testsupport
