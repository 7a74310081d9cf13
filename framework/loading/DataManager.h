#pragma once
// DataManager: the one loader and cache of the game's JSON data assets (the static tables, the
// localisation tables, the new-player template). Callers name an asset by a path under "Data" and
// the record type they expect:
//
//     std::shared_ptr<CurrencyItemContainer> table =
//     DataManager::Instance().Load<CurrencyItemContainer>("Common/CurrencyItems");
//
// The first load of a path reads the resource "Data/<path>", decodes it into a new object of that
// type and caches it for the life of the process; later loads of the path hand out the same object,
// so every caller shares it. A path whose asset is missing caches null: it is reported once and
// never looked for again. The start-up preload task may hand in assets it took from a bundle
// (PreLoad); they replace what the cache held and win over the built-in resources.
//
// A load of a cached path asks for exactly the cached object's type: another type (a base or a
// derived class too) logs "Type not match, loaded={0}, expected={1}" and gives null, and the cache
// keeps its entry. An asset that does not decode (malformed JSON, a value that does not fit its
// member) is logged with the asset's name and gives null; nothing is cached for it, so it is read
// again on the next load, but the same error of the same asset is logged only the first time.
// Main thread only.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"

namespace Vantor {

class DataManager {
public:
    enum class FileFormat { Json = 0, Bson = 1, Binary = 2 };

    static constexpr const char* BaseDirectory = "Data";

    // The game's loader: JSON, over the engine's resources.
    static DataManager& Instance();

    // Others for tests and tools; a loader without resources uses the engine's.
    explicit DataManager(FileFormat fileFormat = FileFormat::Json, engine::Resources* resources = nullptr);

    FileFormat GetFileFormat() const { return fileFormat_; }

    // The cached or newly loaded object of exactly `type` for `path`, or null.
    std::shared_ptr<engine::Object> Load(std::string_view path, const engine::TypeInfo& type);
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        // Load checks the exact type, so the cast cannot go wrong.
        return std::static_pointer_cast<T>(Load(path, T::StaticType()));
    }

    // Read and decode the built-in asset without touching the cache; null when it is missing or
    // does not decode. LoadData is the same as LoadFromResources.
    std::shared_ptr<engine::Object> LoadData(std::string_view path, const engine::TypeInfo& type);
    std::shared_ptr<engine::Object> LoadFromResources(std::string_view path, const engine::TypeInfo& type);

    // Decodes an asset by the file format. Decode errors throw engine::DecodeError; the Binary format
    // throws engine::InvalidOperationError "Unsupported FileFormat".
    std::unique_ptr<engine::Object> Deserialize(const engine::Asset& asset, const engine::TypeInfo& type) const;

    // Decodes an asset the caller holds and caches it under path, replacing ("Replace data {0}") an
    // earlier entry. An asset that does not decode is logged and changes nothing.
    void PreLoad(std::string_view path, const engine::TypeInfo& type, const engine::Asset& asset);

    bool IsCached(std::string_view path) const { return dataDictionary_.contains(std::string(path)); }

private:
    struct ResourceRead {
        bool found;
        std::shared_ptr<engine::Object> object;  // null when missing or not decoded
    };

    engine::Resources& Resources() const;
    ResourceRead ReadResource(std::string_view path, const engine::TypeInfo& type);
    // Deserialize, with a decode error logged under the asset's name: null then.
    std::unique_ptr<engine::Object> TryDeserialize(const engine::Asset& asset, const engine::TypeInfo& type);

    const FileFormat fileFormat_;
    engine::Resources* resources_;
    std::unordered_map<std::string, std::shared_ptr<engine::Object>> dataDictionary_;
    // The decode errors already logged, by asset name and error.
    std::set<std::pair<std::string, std::string>> loggedErrors_;
};

}  // namespace Vantor
