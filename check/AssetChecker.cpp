#include "check/AssetChecker.h"

#include <memory>
#include <string>

#include "check/PlatformAssetChecker.h"
#include "check/StoryChecker.h"
#include "check/TableChecker.h"
#include "data/documents/NewUserData.h"
#include "data/tables/GameDataSet.h"
#include "engine/core/Error.h"
#include "engine/core/TypeOf.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/resources/Resources.h"
#include "framework/localization/Language.h"
#include "framework/localization/Localization.h"
#include "framework/localization/TranslationKeyContainer.h"
#include "framework/localization/TranslationValueContainer.h"
#include "framework/loading/DataManager.h"

namespace Vantor::Quillan {
namespace {

constexpr const char* kTemplatePath = "Local/NewUserData";

std::string DataFile(const std::string& path) { return std::string(DataManager::BaseDirectory) + "/" + path + ".json"; }

// Reads and decodes one data asset as the loader will, so that a fault is reported with its
// file; true when it decodes.
bool Decodes(engine::Resources& resources, const DataManager& dm, const std::string& path, const engine::TypeInfo& type,
             AssetReport& report) {
    const std::shared_ptr<const engine::Asset> asset =
        resources.LoadText(std::string(DataManager::BaseDirectory) + "/" + path);
    if (!asset) {
        report.Add(DataFile(path), "-", "the asset is missing");
        return false;
    }
    try {
        dm.Deserialize(*asset, type);
        return true;
    } catch (const engine::Error& error) {
        report.Add(DataFile(path), "-", std::string("the asset does not read: ") + error.what());
        return false;
    }
}

}  // namespace

AssetReport AssetChecker::Check(const std::filesystem::path& assets) {
    AssetReport report;
    engine::Resources resources(engine::PosixFileSystem::Shared(), assets);
    DataManager dm(DataManager::FileFormat::Json, &resources);

    bool tablesRead = true;
    for (const GameDataSet::Table& table : GameDataSet::Tables()) {
        tablesRead = Decodes(resources, dm, table.path, *table.type, report) && tablesRead;
    }
    const bool templateRead = Decodes(resources, dm, kTemplatePath, NewUserData::StaticType(), report);
    Decodes(resources, dm, Localization::kKeyTablePath, TranslationKeyContainer::StaticType(), report);
    for (const engine::EnumEntry& language : engine::TypeOf<Language>().Enumerators()) {
        Decodes(resources, dm, "Client/Languages_" + language.name, TranslationValueContainer::StaticType(), report);
    }

    GameDataSet data;
    if (tablesRead && !data.Init(dm)) report.Add(DataFile(data.StoppedAt().empty() ? "Common" : data.StoppedAt()), "-", data.LoadError());
    TableChecker tables(data, dm, report);
    if (data.initialized()) {
        tables.Check();
        if (templateRead) tables.CheckTemplate();
    }
    StoryChecker(resources, dm, data.initialized() ? &data : nullptr, report).Check(tables.SectionReferences());

    PlatformAssetChecker(resources, report).Check();
    return report;
}

}  // namespace Vantor::Quillan
