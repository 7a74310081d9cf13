#include "engine/scene/SceneMistake.h"

#include <utility>

namespace engine {
namespace {

std::string Message(const std::string& file, const std::string& place, const std::string& problem) {
    return file + ": " + (place.empty() ? "" : place + ": ") + problem;
}

}  // namespace

SceneMistake::SceneMistake(std::string file, std::string place, std::string problem)
    : DecodeError(Message(file, place, problem)),
      file_(std::move(file)),
      place_(std::move(place)),
      problem_(std::move(problem)) {}

}  // namespace engine
