#include "tests/support/CallbackJournal.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace testsupport {
namespace {

CallbackJournal* current = nullptr;

}  // namespace

ENGINE_REGISTER(JournalComponent)

CallbackJournal::CallbackJournal() : previous_(current) { current = this; }

CallbackJournal::~CallbackJournal() { current = previous_; }

CallbackJournal* CallbackJournal::Current() { return current; }

std::vector<std::string> CallbackJournal::Matching(std::string_view fragment) const {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        if (line.find(fragment) != std::string::npos) found.push_back(line);
    }
    return found;
}

void JournalComponent::Note(std::string_view callback) {
    CallbackJournal* journal = CallbackJournal::Current();
    if (!journal) return;
    journal->lines.push_back(Owner().Name() + "." + std::string(callback));
    if (journal->react) journal->react(*this, callback);
}

}  // namespace testsupport
