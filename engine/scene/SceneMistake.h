#pragma once
// SceneMistake: the DecodeError of a mistake inside a scene file, with its parts kept apart for
// tools that list them: the file, the place in it (the object's path, the component and the
// field: "object 'Canvas/Panel', component 'Mover', field 'speed'", empty for the whole file) and
// the problem. Its message joins them: "<file>: <place>: <problem>".

#include <string>

#include "engine/core/Error.h"

namespace engine {

class SceneMistake final : public DecodeError {
public:
    SceneMistake(std::string file, std::string place, std::string problem);

    const std::string& File() const { return file_; }
    const std::string& Place() const { return place_; }
    const std::string& Problem() const { return problem_; }

private:
    std::string file_;
    std::string place_;
    std::string problem_;
};

}  // namespace engine
