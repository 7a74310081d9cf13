#include "engine/scene/SceneList.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/json/JsonValue.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"

namespace engine {

SceneList SceneList::Read(Resources& resources) {
    const auto asset = resources.LoadText(kResourcePath);
    if (!asset) {
        throw DecodeError("the scene list " + std::string(kResourcePath) + ".json is missing under " +
                          resources.Root().string());
    }
    return Parse(asset->Text(), asset->File().string());
}

SceneList SceneList::Parse(std::string_view text, std::string_view source) {
    const auto fail = [source](const std::string& problem) { return DecodeError(std::string(source) + ": " + problem); };
    JsonValue json = [&] {
        try {
            return JsonValue::Parse(text);
        } catch (const DecodeError& error) {
            throw fail(error.what());
        }
    }();
    const auto scenes = json.IsObject() ? json.Find("scenes") : std::nullopt;
    if (!scenes || !scenes->IsArray()) throw fail("expected {\"scenes\": [\"<first scene>\", ...]}");
    std::vector<std::string> names;
    for (size_t i = 0; i < scenes->Size(); ++i) {
        const JsonValue item = scenes->At(i);
        if (!item.IsText() || !Resources::IsValidPath(ResourcePathOf(item.AsText()))) {
            throw fail(Format("scene {0} is not a scene name: {1}", i, item.Excerpt()));
        }
        if (std::find(names.begin(), names.end(), item.AsText()) != names.end()) {
            throw fail("scene '" + item.AsText() + "' is listed twice");
        }
        names.push_back(item.AsText());
    }
    if (names.empty()) throw fail("the list names no scene, so the game has none to start with");
    return SceneList(std::move(names));
}

bool SceneList::Contains(std::string_view name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

}  // namespace engine
