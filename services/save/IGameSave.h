#pragma once
// IGameSave: one step of the save-version chain (GameSaveManager). A step holds the three
// documents of its version: Load reads them from the save files, Update builds them from the step
// of the version before, Setup hands copies of them to the save service.

#include <string_view>

namespace Vantor::Quillan {

class IGameSave {
public:
    virtual ~IGameSave() = default;

    // The version this step produces, e.g. "1.0.1".
    virtual std::string_view VersionString() const = 0;
    virtual void Load() = 0;
    // False when this step cannot be built from last.
    virtual bool Update(IGameSave& last) = 0;
    virtual void Setup() = 0;
};

}  // namespace Vantor::Quillan
