/*
 * Runs the checks of one assets folder in sequence and gathers what they find in one report. The
 * table files are decoded one by one, then initialised together as the data set, and the outcome
 * decides which later checks take part. The table checker's section references go on to the story
 * checker, so it has to be built first. The platform assets and scenes use none of these results.
 */
#include "check/AssetChecker.h"

#include <string>

#include "check/AssetReader.h"
#include "check/PlatformAssetChecker.h"
#include "check/SceneChecker.h"
#include "check/StoryChecker.h"
#include "check/TableChecker.h"
#include "data/documents/NewUserData.h"
#include "data/tables/GameDataSet.h"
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

std::string DataPath(const std::string& path) { return std::string(DataManager::BaseDirectory) + "/" + path; }

}  // namespace

AssetReport AssetChecker::Check(const std::filesystem::path& assets) {
    AssetReport report;
    engine::Resources resources(engine::PosixFileSystem::Shared(), assets);
    DataManager dm(DataManager::FileFormat::Json, &resources);

    const AssetReader reader(resources, report);
    bool tablesRead = true;
    for (const GameDataSet::Table& table : GameDataSet::Tables()) {
        // Read stands left of && so that a table is still read, and its problem reported, after an
        // earlier one has failed.
        tablesRead = reader.Read(DataPath(table.path), *table.type) && tablesRead;
    }
    const bool templateRead = reader.Read<NewUserData>(DataPath(kTemplatePath)) != nullptr;
    reader.Read<TranslationKeyContainer>(DataPath(Localization::kKeyTablePath));
    for (const engine::EnumEntry& language : engine::TypeOf<Language>().Enumerators()) {
        reader.Read<TranslationValueContainer>(DataPath("Client/Languages_" + language.name));
    }

    GameDataSet data;
    // Init is tried only when each table decoded, since a broken file already has its problem. A
    // failure is put at the table where Init stopped, or at Common when it names none.
    if (tablesRead && !data.Init(dm)) {
        report.Add(DataPath(data.StoppedAt().empty() ? "Common" : data.StoppedAt()) + ".json", "-", data.LoadError());
    }
    TableChecker tables(data, dm, report);
    if (data.initialized()) {
        tables.Check();
        if (templateRead) tables.CheckTemplate();
    }
    // Without initialised data the story checker gets null and leaves out its comparisons with the
    // tables.
    StoryChecker(resources, dm, data.initialized() ? &data : nullptr, report).Check(tables.SectionReferences());

    PlatformAssetChecker(resources, report).Check();
    SceneChecker(resources, report).Check();
    return report;
}

}  // namespace Vantor::Quillan
