#pragma once
// CustomizedBinder: binds any number of properties of any object (target: a scene object, a
// component, an asset) to source paths, one way, each through the value converter registered
// under its converterName (the default converter for an empty or unknown name). Without a target
// it logs "target is null" at set-up and binds nothing. Scene fields: target, configs.
//
//   {"type": "CustomizedBinder", "fields": {"target": "Avatar#Picture", "configs": [
//       {"path": "Portrait", "targetPath": "sprite", "converterName": "SpriteNameConverter"}]}}

#include <memory>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class CustomizedBinder final : public Binder {
    ENGINE_OBJECT(CustomizedBinder, Binder)
public:
    class Config final : public engine::Object {
        ENGINE_NESTED_OBJECT(CustomizedBinder, Config, engine::Object)
    public:
        std::string path;
        std::string targetPath;
        std::string converterName;

    private:
        static void Describe(engine::TypeBuilder<Config>& t);
    };

    engine::Ref<engine::Object> target;
    engine::List<std::shared_ptr<Config>> configs;

protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<CustomizedBinder>& t);
};

}  // namespace Vantor
