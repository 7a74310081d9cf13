#pragma once
// SceneChecker: every scene of the scene list ("Scenes/scenes"), read and built by the scene
// loader as a load would build it, in a runtime of the check's own where none of it comes to life
// and from which it is removed again. So the file parses, its component types are registered
// components, its fields are writable properties whose values fit, and the objects and components
// its references name are in the scene. A GlobalManager placed in a scene is reported too: the
// login makes the one holder.
//
// A mistake in a scene is reported at the scene's file under the place the loader names in its
// error ("object 'Canvas/Panel', component 'Mover', field 'speed'", or "-" for the whole file);
// a list that does not read, or a scene it names without a file, is reported at that file.

#include <string>

#include "check/AssetReport.h"
#include "engine/resources/Resources.h"

namespace Vantor::Quillan {

class SceneChecker {
public:
    SceneChecker(engine::Resources& resources, AssetReport& report) : resources_(resources), report_(report) {}

    void Check();

private:
    // What a scene that loads must not carry.
    void CheckPlacements(const std::string& name, const std::string& file);

    engine::Resources& resources_;
    AssetReport& report_;
};

}  // namespace Vantor::Quillan
