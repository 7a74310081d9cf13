#pragma once
// AssetReader: reads one asset of the content and decodes it into its record the way the game's
// loaders do (through the engine's resources, then the JSON reader), so that an asset the game
// cannot use is one problem at its file: "the asset is missing" or "the asset does not read: ...".
//
//     const AssetReader reader(resources, report);
//     if (const auto index = reader.Read<NodeIdentifyContainer>("Dialogue/NodeIndentify")) { ... }

#include <memory>
#include <string>

#include "check/AssetReport.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "engine/resources/Resources.h"

namespace Vantor::Quillan {

class AssetReader {
public:
    AssetReader(engine::Resources& resources, AssetReport& report) : resources_(resources), report_(report) {}

    // The decoded record of the resource path, or null with the problem reported.
    std::unique_ptr<engine::Object> Read(const std::string& path, const engine::TypeInfo& type) const;
    template <class T>
    std::unique_ptr<T> Read(const std::string& path) const {
        // Read makes an object of exactly T's type.
        return std::unique_ptr<T>(static_cast<T*>(Read(path, T::StaticType()).release()));
    }

private:
    engine::Resources& resources_;
    AssetReport& report_;
};

}  // namespace Vantor::Quillan
