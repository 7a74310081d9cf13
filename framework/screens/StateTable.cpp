/*
 * Adds states in two passes, the first checking the whole batch and the second storing it, so a
 * rejected batch leaves the table unchanged.
 */
#include "framework/screens/StateTable.h"

#include <unordered_set>

#include "engine/core/Error.h"
#include "engine/text/Format.h"

namespace Vantor {

void StateTable::Add(std::vector<std::unique_ptr<IState>> states) {
    std::unordered_set<std::string_view> names;
    for (const std::unique_ptr<IState>& state : states) {
        if (!state) throw engine::ArgumentNullError("state is null");
        const std::string_view name = state->Name();
        // Checks the table first, then the batch: adding A, B, A throws at the third state with
        // nothing stored.
        if (byName_.contains(name) || !names.insert(name).second) {
            throw engine::ArgumentError(engine::Format("Duplicate state name {0}", name));
        }
    }
    for (std::unique_ptr<IState>& state : states) {
        // Index before the move, which leaves state null; the object itself stays put, so the
        // pointer remains valid.
        byName_.emplace(state->Name(), state.get());
        states_.push_back(std::move(state));
    }
}

IState* StateTable::Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

}  // namespace Vantor
