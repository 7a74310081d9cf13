#include "check/SceneChecker.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/core/Error.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/SceneList.h"
#include "engine/scene/SceneMistake.h"

namespace Vantor::Quillan {

void SceneChecker::Check() {
    std::optional<engine::SceneList> list;
    try {
        list.emplace(engine::SceneList::Read(resources_));
    } catch (const engine::DecodeError& error) {
        report_.Add(std::string(engine::SceneList::kResourcePath) + ".json", "-", error.what());
        return;
    }
    engine::Runtime runtime;
    engine::SceneLoader& loader = runtime.GetSceneLoader();
    loader.SetResources(&resources_);
    for (const std::string& name : list->Names()) {
        const std::string file = engine::SceneList::ResourcePathOf(name) + ".json";
        try {
            loader.Check(name);
        } catch (const engine::SceneMistake& mistake) {
            const std::string found =
                std::filesystem::path(mistake.File()).lexically_relative(resources_.Root()).generic_string();
            report_.Add(found.empty() ? file : found, mistake.Place().empty() ? "-" : mistake.Place(),
                        mistake.Problem());
        } catch (const std::exception& error) {
            report_.Add(file, "-", "the scene " + name + " is not loaded: " + error.what());
        }
    }
}

}  // namespace Vantor::Quillan
