// Loading the static tables: GameDataSet::Init over the test fixture set, and over a set made from
// it with every table 100 times larger. Each iteration starts from a fresh loader, so it reads,
// decodes and indexes every table. "rows" is table rows per iteration and "per_row" the time per
// row, which should stay about the same across the two sizes (linear in the input).

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "data/tables/GameDataSet.h"
#include "engine/io/PosixFileSystem.h"
#include "framework/json/Json.h"

namespace {

namespace fs = std::filesystem;
using Vantor::JsonNode;

const fs::path kFixtureRoot = QUILLAN_FIXTURES_DIR "/GameData";

// Members whose texts are enumerators, date-times or spans: kept as they are in every copy.
const std::set<std::string> kVerbatimMembers = {
    "ItemType",    "CurrencyType", "Type",         "Category",      "Operation",     "Function",     "RelatedType",
    "Grade",       "UnlockType",   "Currency",     "LevelCategory", "levelCategory", "TaskType",     "ItemAdsType",
    "MissionType", "SubjectType",  "AgeType",      "SectionNPC",    "NpcType",       "NPC",          "Action",
    "SectionType", "ChangeType",   "TouchType",    "SwipeType",     "Week",          "CongratuType", "CalenType",
    "ChatSubject", "ChatWorld",    "AnswerType",   "QuestionGrade", "NPCType",       "AddNewType",   "CharacterType",
    "OwnerType",   "CD",           "DurationTime", "AppearTime",    "Start",         "End",          "CountDown"};
// Integer keys, moved apart in every copy.
const std::set<std::string> kIntegerKeys = {"ChapterID", "LevelID", "TaskID", "Day",
                                            "MissionID", "Level",   "Id",     "ItemID"};
// Lists keyed by an enumerator, which cannot grow past the enumeration (and the touch areas, which
// share the wardrobe's "Parts" name).
const std::set<std::string> kSingleLists = {"Configs", "AdvertisementItems", "Parts", "ChatSujects"};

// Copy `copy` of a row: every other text gets the same suffix, so references between the rows of
// one copy still meet.
void Rename(JsonNode& node, int copy, const std::string& member = {}) {
    if (node.is_string()) {
        if (!kVerbatimMembers.contains(member)) node = node.get<std::string>() + "#" + std::to_string(copy);
    } else if (node.is_number_integer()) {
        if (kIntegerKeys.contains(member)) node = node.get<int64_t>() + int64_t{1'000'000} * copy;
    } else if (node.is_object()) {
        for (auto& [key, value] : node.items()) Rename(value, copy, key);
    } else if (node.is_array()) {
        for (JsonNode& item : node) Rename(item, copy, member);
    }
}

// Writes the fixture set scaled `factor` times under root; returns its table rows.
int64_t WriteScaledSet(const fs::path& root, int factor) {
    int64_t rows = 0;
    fs::create_directories(root / "Data/Common");
    for (const fs::directory_entry& entry : fs::directory_iterator(kFixtureRoot / "Data/Common")) {
        std::ifstream in(entry.path());
        JsonNode table = JsonNode::parse(in);
        for (auto& [name, list] : table.items()) {
            if (!list.is_array()) continue;
            const int copies = kSingleLists.contains(name) ? 1 : factor;
            JsonNode scaled = JsonNode::array();
            for (int copy = 0; copy < copies; ++copy) {
                for (JsonNode row : list) {
                    if (copy > 0) Rename(row, copy);
                    scaled.push_back(std::move(row));
                }
            }
            rows += static_cast<int64_t>(scaled.size());
            list = std::move(scaled);
        }
        std::ofstream(root / "Data/Common" / entry.path().filename()) << table.dump();
    }
    return rows;
}

void InitTables(benchmark::State& state, int factor) {
    const fs::path root = fs::temp_directory_path() /
                          ("quillan-gamedata-bench-" + std::to_string(getpid()) + "-" + std::to_string(factor));
    const int64_t rows = WriteScaledSet(root, factor);
    engine::Resources resources(engine::PosixFileSystem::Shared(), root);
    for (auto _ : state) {
        Vantor::DataManager dm(Vantor::DataManager::FileFormat::Json, &resources);
        Vantor::Quillan::GameDataSet data;
        if (!data.Init(dm)) state.SkipWithError(data.LoadError().c_str());
        benchmark::DoNotOptimize(data.StyleDictionart().Count());
    }
    fs::remove_all(root);
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["per_row"] = benchmark::Counter(
        static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_GameDataSetInit_Fixture(benchmark::State& state) { InitTables(state, 1); }
void BM_GameDataSetInit_Fixture100x(benchmark::State& state) { InitTables(state, 100); }

BENCHMARK(BM_GameDataSetInit_Fixture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameDataSetInit_Fixture100x)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
