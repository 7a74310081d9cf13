#pragma once
// StateTable: the states of a machine or of a composite state, owned and found by name.

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/screens/IState.h"

namespace Vantor {

class StateTable {
public:
    // Takes the states. A name given twice, or already in the table, is an ArgumentError
    // ("Duplicate state name {0}"), thrown before any state is taken; a null state is an
    // ArgumentNullError.
    void Add(std::vector<std::unique_ptr<IState>> states);
    // The state of that name, or nullptr.
    IState* Find(std::string_view name) const;

private:
    std::vector<std::unique_ptr<IState>> states_;
    // The keys view the states' own names.
    std::unordered_map<std::string_view, IState*> byName_;
};

}  // namespace Vantor
