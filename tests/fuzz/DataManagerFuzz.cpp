// The data loader's JSON reading of a static table, as a bundle's asset handed to PreLoad: the
// text is decoded into the table's root record, and a table that decodes then goes through the
// game data set's load with the other tables of the fixture set, which indexes its rows or
// stops with a reported failure. Input layout:
//   byte 0     the table, by its place in the load order (modulo the number of tables)
//   the rest   the asset's JSON text

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/GameDataSet.h"
#include "engine/core/TypeInfo.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "framework/loading/DataManager.h"
#include "tests/fuzz/FuzzHarness.h"

using Vantor::DataManager;
using namespace Vantor::Quillan;

namespace {

// A loader holding the fixture set; each input replaces one table and the fixture's is put back.
class Tables {
public:
    Tables() : resources_(engine::PosixFileSystem::Shared(), QUILLAN_FIXTURES_DIR "/GameData") {
        for (std::size_t table = 0; table < Count(); ++table) {
            const std::string name = std::string(DataManager::BaseDirectory) + "/" + Path(table);
            fixtures_.push_back(resources_.LoadText(name));
            fuzz::Check(fixtures_[table] != nullptr, "every fixture table exists");
            fuzz::Check(dm_.Load(Path(table), Type(table)) != nullptr, "every fixture table loads");
        }
        GameDataSet data;
        fuzz::Check(data.Init(dm_), "the fixture set loads whole");
    }

    static std::size_t Count() { return GameDataSet::Tables().size(); }
    static const char* Path(std::size_t table) { return GameDataSet::Tables()[table].path; }
    static const engine::TypeInfo& Type(std::size_t table) { return *GameDataSet::Tables()[table].type; }
    std::string_view Fixture(std::size_t table) const { return fixtures_[table]->Text(); }

    void Load(std::size_t table, std::string_view json) {
        const auto fixture = dm_.Load(Path(table), Type(table));
        dm_.PreLoad(Path(table), Type(table), engine::Asset(fixtures_[table]->Name(), {}, engine::AssetKind::Text,
                                                            std::string(json)));
        const auto loaded = dm_.Load(Path(table), Type(table));
        fuzz::Check(loaded != nullptr, "a table stays loaded");
        if (loaded == fixture) return;  // not decoded: the loader kept what it had
        fuzz::Reached();
        {
            GameDataSet data;
            data.Init(dm_);
        }
        dm_.PreLoad(Path(table), Type(table), *fixtures_[table]);
    }

private:
    fuzz::QuietLog log_;
    engine::Resources resources_;
    DataManager dm_{DataManager::FileFormat::Json, &resources_};
    std::vector<std::shared_ptr<const engine::Asset>> fixtures_;
};

Tables& TheTables() {
    static Tables tables;
    return tables;
}

}  // namespace

namespace fuzz {

void WriteSeeds(SeedWriter& seeds) {
    for (std::size_t table = 0; table < Tables::Count(); ++table) {
        std::string input(1, static_cast<char>(table));
        input += TheTables().Fixture(table);
        std::string name = Tables::Path(table);
        name = name.substr(name.find('/') + 1);
        seeds.Add(name, input);
    }
}

void FuzzOne(std::span<const std::uint8_t> input) {
    if (input.empty()) return;
    const std::string_view json(reinterpret_cast<const char*>(input.data()) + 1, input.size() - 1);
    TheTables().Load(input[0] % Tables::Count(), json);
}

}  // namespace fuzz
