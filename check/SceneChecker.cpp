/*
 * Reads the scene list, then takes each named scene through two steps: a trial load by the scene
 * loader, and a search of its parsed objects for a component that does not belong there. The
 * second step runs only after the first has passed, since both stand in one try block. A failure
 * becomes a report entry and the loop goes on to the next scene, but a list that does not decode
 * ends the check.
 */
#include "check/SceneChecker.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/core/Error.h"
#include "engine/core/TypeInfo.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/SceneList.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneMistake.h"
#include "services/startup/GlobalManager.h"

namespace Vantor::Quillan {
namespace {

// The holder is made by the login with its client copies; one a scene carried would be taken as
// it is, without them.
void CheckNoHolder(const engine::SceneFile::ObjectEntry& object, const std::string& file, AssetReport& report) {
    // IsA also matches types derived from GlobalManager, and the walk goes down through the
    // children.
    for (const engine::SceneFile::ComponentEntry& component : object.components) {
        if (component.type->IsA(GlobalManager::StaticType())) {
            report.Add(file, "object '" + object.path + "', component '" + component.type->Name() + "'",
                       "a GlobalManager is never placed in a scene: the login makes it with the client copies of the "
                       "documents, which one found in a scene would lack");
        }
    }
    for (const auto& child : object.children) CheckNoHolder(child, file, report);
}

}  // namespace

void SceneChecker::CheckPlacements(const std::string& name, const std::string& file) {
    const std::string path = engine::SceneList::ResourcePathOf(name);
    const auto asset = resources_.LoadText(path);
    if (!asset) return;
    const engine::SceneFile scene = engine::SceneFile::Parse(asset->Text(), file);
    // The asset pointer held here keeps the text alive until the method returns, whatever the
    // release does.
    resources_.Release(path);
    for (const auto& root : scene.Roots()) CheckNoHolder(root, file, report_);
}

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
    // The loader needs the checked folder's resources before its first Check.
    loader.SetResources(&resources_);
    for (const std::string& name : list->Names()) {
        const std::string file = engine::SceneList::ResourcePathOf(name) + ".json";
        try {
            loader.Check(name);
            CheckPlacements(name, file);
        } catch (const engine::SceneMistake& mistake) {
            const std::string found =
                std::filesystem::path(mistake.File()).lexically_relative(resources_.Root()).generic_string();
            // lexically_relative gives an empty path when one path is absolute and the other
            // relative; the scene's expected file is used then.
            report_.Add(found.empty() ? file : found, mistake.Place().empty() ? "-" : mistake.Place(),
                        mistake.Problem());
        } catch (const std::exception& error) {
            report_.Add(file, "-", "the scene " + name + " is not loaded: " + error.what());
        }
    }
}

}  // namespace Vantor::Quillan
