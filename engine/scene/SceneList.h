#pragma once
// SceneList: the game's scenes in build order, from the resource "Scenes/scenes"
// (assets/Scenes/scenes.json):
//
//   { "scenes": ["Boot", "Home"] }
//
// The first is the scene the game starts with. A scene's file is the resource "Scenes/<name>".

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;

class SceneList {
public:
    static constexpr const char* kResourcePath = "Scenes/scenes";

    // DecodeError naming the file when it is missing, malformed, empty, or names a scene twice or
    // by a name that is no resource path.
    static SceneList Read(Resources& resources);
    static SceneList Parse(std::string_view text, std::string_view source);

    static std::string ResourcePathOf(std::string_view scene) { return "Scenes/" + std::string(scene); }

    const std::vector<std::string>& Names() const { return names_; }
    const std::string& First() const { return names_.front(); }
    bool Contains(std::string_view name) const;

private:
    explicit SceneList(std::vector<std::string> names) : names_(std::move(names)) {}

    std::vector<std::string> names_;
};

}  // namespace engine
