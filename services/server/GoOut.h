#pragma once
// GoOut: the analytics event of the start of an outing; name is the outing's name, as Travel.

#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

class GoOut final : public engine::Object {
    ENGINE_OBJECT(GoOut, engine::Object)
public:
    GoOut() = default;
    explicit GoOut(std::string eventName) : name(std::move(eventName)) {}

    std::string name;

private:
    static void Describe(engine::TypeBuilder<GoOut>& t);
};

}  // namespace Vantor::Quillan
