#pragma once
// BindUtility: how view models register with the binding registry. Registration under a name
// already in use is refused silently (the first view model keeps the name); a null source, or
// removing one that was never registered, changes nothing.
//
//   void OnStarted() override { BindUtility::AddSource(this, "ShopViewModel"); }
//   void OnDestroyed() override { BindUtility::RemoveSource(this); }

#include <string_view>

#include "engine/core/Object.h"

namespace Vantor {

class BindUtility {
public:
    static void AddSource(engine::Object* source, std::string_view name);
    static void RemoveSource(engine::Object* source);
};

}  // namespace Vantor
