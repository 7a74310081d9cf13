/*
 * Reads a sprite table from JSON text and builds its lookup by name. Load fetches and parses the
 * text, loads each listed picture into spriteList, then calls OnEnable to build the dictionary. A
 * bad document gives null, while a bad entry costs only itself.
 */
#include "framework/assets/SpriteTable.h"

#include "engine/core/Error.h"
#include "framework/json/JsonExtension.h"
#include "framework/log/EngineLogger.h"

namespace Vantor {

namespace {
constexpr EngineLogger logger{"Vantor.SpriteTable"};
}

ENGINE_REGISTER(SpriteTable)

void SpriteTable::OnEnable() { spriteDictionary_.Build(spriteList, logger); }

std::shared_ptr<SpriteTable> SpriteTable::Load(engine::Resources& resources, std::string_view path) {
    const std::shared_ptr<const engine::Asset> asset = resources.LoadText(path);
    if (!asset) return nullptr;  // the loader has said so
    JsonNode json;
    try {
        json = JsonExtension::FromJson(asset->Text());
    } catch (const engine::DecodeError& error) {
        logger.Error("Sprite table {0} is no JSON: {1}", path, error.what());
        return nullptr;
    }
    // JSON that is not an object gives end() too, so one test covers that and a missing key.
    const auto list = json.is_object() ? json.find("spriteList") : json.end();
    if (list == json.end() || !list->is_array()) {
        logger.Error("Sprite table {0} has no spriteList", path);
        return nullptr;
    }
    auto table = std::make_shared<SpriteTable>();
    for (const JsonNode& entry : *list) {
        // An entry that is not a string becomes null and is logged and skipped like a picture that
        // fails to load.
        std::shared_ptr<const engine::Asset> sprite = entry.is_string() ? resources.LoadBinary(entry.get<std::string>()) : nullptr;
        if (!sprite) {
            logger.Error("Sprite table {0} lists {1}, which is no picture", path, entry.dump());
            continue;
        }
        // List order is kept, and it decides which of two sprites with the same name is found.
        table->spriteList.push_back(std::move(sprite));
    }
    // Must come after the loop: the dictionary is built from the list as it stands, and later
    // additions need another OnEnable.
    table->OnEnable();
    return table;
}

}  // namespace Vantor
