#pragma once
// Version: the save's layout version, the record of "Version.json" ({"saveVersion": "1.0.1"}).
// CurrentVersion is the layout this program writes; "1.0.0" saves are upgraded to it.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

class Version final : public engine::Object {
    ENGINE_OBJECT(Version, engine::Object)
public:
    static constexpr const char* CurrentVersion = "1.0.1";

    std::string saveVersion;

private:
    static void Describe(engine::TypeBuilder<Version>& t);
};

}  // namespace Vantor::Quillan
