/*
 * Turns a path into a decoded object in two layers. Load answers from dataDictionary_ and
 * otherwise goes to ReadResource, which finds the asset, decodes it through TryDeserialize and
 * releases it. PreLoad joins at TryDeserialize with an asset the caller already holds, and writes
 * the dictionary itself. LoadData and LoadFromResources use ReadResource alone, so they neither
 * see nor fill the cache.
 */
#include "framework/loading/DataManager.h"

#include <span>

#include "engine/core/Error.h"
#include "engine/text/Format.h"
#include "framework/log/EngineLogger.h"
#include "framework/json/JsonExtension.h"

namespace Vantor {

namespace {

constexpr EngineLogger logger{"Vantor.DataManager"};

// A view into the asset's own memory, with no copy: the span must not outlive the asset's bytes.
std::span<const std::uint8_t> BytesOf(const engine::Asset& asset) {
    const std::string_view bytes = asset.Bytes();
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

}  // namespace

DataManager& DataManager::Instance() {
    static DataManager instance;
    return instance;
}

DataManager::DataManager(FileFormat fileFormat, engine::Resources* resources)
    : fileFormat_(fileFormat), resources_(resources) {}

engine::Resources& DataManager::Resources() const { return resources_ ? *resources_ : engine::Resources::Instance(); }

std::shared_ptr<engine::Object> DataManager::Load(std::string_view path, const engine::TypeInfo& type) {
    // The path is the key exactly as given, with no normalising: two spellings of one path make
    // two entries.
    const std::string key(path);
    if (const auto cached = dataDictionary_.find(key); cached != dataDictionary_.end()) {
        const std::shared_ptr<engine::Object>& object = cached->second;
        // A null entry is a remembered miss. It has no type to compare, so it must be answered
        // before GetType, whatever type is asked for.
        if (!object) return nullptr;
        if (&object->GetType() != &type) {
            logger.Error("Type not match, loaded={0}, expected={1}", object->GetType().Name(), type.Name());
            return nullptr;
        }
        return object;
    }
    ResourceRead read = ReadResource(path, type);
    // A missing asset is remembered as null; one that did not decode is read again next time.
    if (!read.found || read.object) dataDictionary_.emplace(key, read.object);
    return read.object;
}

std::shared_ptr<engine::Object> DataManager::LoadData(std::string_view path, const engine::TypeInfo& type) {
    return LoadFromResources(path, type);
}

std::shared_ptr<engine::Object> DataManager::LoadFromResources(std::string_view path, const engine::TypeInfo& type) {
    return ReadResource(path, type).object;
}

DataManager::ResourceRead DataManager::ReadResource(std::string_view path, const engine::TypeInfo& type) {
    const std::string name = engine::Format("{0}/{1}", BaseDirectory, path);
    engine::Resources& resources = Resources();
    const auto asset = fileFormat_ == FileFormat::Bson ? resources.LoadBinary(name) : resources.LoadText(name);
    if (!asset) {
        logger.Error("File {0} is not found.", name);
        // found = false is what lets Load tell a missing asset from one that did not decode; the
        // object is null in both cases.
        return {false, nullptr};
    }
    // Decode before Release, since the asset is still read here. A decode error comes back as
    // null, so Release also runs after a failed decode.
    std::shared_ptr<engine::Object> object = TryDeserialize(*asset, type);
    resources.Release(name);
    return {true, std::move(object)};
}

std::unique_ptr<engine::Object> DataManager::Deserialize(const engine::Asset& asset,
                                                         const engine::TypeInfo& type) const {
    switch (fileFormat_) {
        case FileFormat::Json: return JsonExtension::FromJson(asset.Text(), type);
        case FileFormat::Bson: return JsonExtension::FromBson(BytesOf(asset), type);
        default: throw engine::InvalidOperationError("Unsupported FileFormat");
    }
}

std::unique_ptr<engine::Object> DataManager::TryDeserialize(const engine::Asset& asset,
                                                            const engine::TypeInfo& type) {
    try {
        return Deserialize(asset, type);
    } catch (const engine::DecodeError& error) {
        // Every later load reads the broken asset again; once in the log is enough.
        if (loggedErrors_.emplace(asset.Name(), error.what()).second) {
            logger.Error("Can not read {0} as {1}: {2}", asset.Name(), type.Name(), error.what());
        }
        return nullptr;
    }
}

void DataManager::PreLoad(std::string_view path, const engine::TypeInfo& type, const engine::Asset& asset) {
    std::unique_ptr<engine::Object> object = TryDeserialize(asset, type);
    // Leaving before the dictionary is touched keeps an earlier entry usable.
    if (!object) return;
    const std::string key(path);
    // A remembered miss counts as an entry too, so replacing a cached null also warns.
    if (dataDictionary_.contains(key)) logger.Warn("Replace data {0}", path);
    // Assignment overwrites, where emplace would keep the old entry. Callers still holding the old
    // object keep it alive and do not see the new one.
    dataDictionary_[key] = std::move(object);
}

}  // namespace Vantor
