#pragma once
// NewUserData: the new-player template "Local/NewUserData" (assets/Data/Local/NewUserData.json):
// the documents a new save starts from. Each member holds a new, empty document until the
// template is read into it; a null member in the template keeps that empty document. The save
// service takes the documents from here (moving them out leaves the member empty).

#include <memory>

#include "data/documents/Inventory.h"
#include "data/documents/Player.h"
#include "data/documents/State.h"
#include "data/documents/Version.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

class NewUserData final : public engine::Object {
    ENGINE_OBJECT(NewUserData, engine::Object)
public:
    std::shared_ptr<Player> player = std::make_shared<Player>();
    std::shared_ptr<Inventory> inventory = std::make_shared<Inventory>();
    std::shared_ptr<State> state = std::make_shared<State>();
    std::shared_ptr<Version> version = std::make_shared<Version>();

private:
    static void Describe(engine::TypeBuilder<NewUserData>& t);
};

}  // namespace Vantor::Quillan
