#pragma once
// Chapter_Section: the analytics event of a newly unlocked story section; name is
// "<chapter index>_<section index>", as 2_0.

#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

class Chapter_Section final : public engine::Object {
    ENGINE_OBJECT(Chapter_Section, engine::Object)
public:
    Chapter_Section() = default;
    explicit Chapter_Section(std::string eventName) : name(std::move(eventName)) {}

    std::string name;

private:
    static void Describe(engine::TypeBuilder<Chapter_Section>& t);
};

}  // namespace Vantor::Quillan
