#pragma once
// BuyCloth: the analytics event of one clothing style bought; name is the style's id.

#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

class BuyCloth final : public engine::Object {
    ENGINE_OBJECT(BuyCloth, engine::Object)
public:
    BuyCloth() = default;
    explicit BuyCloth(std::string styleId) : name(std::move(styleId)) {}

    std::string name;

private:
    static void Describe(engine::TypeBuilder<BuyCloth>& t);
};

}  // namespace Vantor::Quillan
