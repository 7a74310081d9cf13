// Loading the static tables: GameDataSet::Init over the test fixture set, and over a set made from
// it with every table 100 times larger. Each iteration starts from a fresh loader, so it reads,
// decodes and indexes every table. "rows" is table rows per iteration and "per_row" the time per
// row, which should stay about the same across the two sizes (linear in the input).
// BM_GameDataSetInit_ParseVsLoad times in turns the bare parse of every table's bytes and the whole
// Init (SideBySide.h), over the shipped tables and the fixture set 100 times larger: "load/parse"
// is what filling and indexing the rows costs over the parse.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "bench/SideBySide.h"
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

fs::path ScaledSetRoot(int factor) {
    return fs::temp_directory_path() /
           ("quillan-gamedata-bench-" + std::to_string(getpid()) + "-" + std::to_string(factor));
}

// A fresh loader and set over the tables under root, as the game's first use makes them.
void Init(benchmark::State& state, engine::Resources& resources) {
    Vantor::DataManager dm(Vantor::DataManager::FileFormat::Json, &resources);
    Vantor::Quillan::GameDataSet data;
    if (!data.Init(dm)) state.SkipWithError(data.LoadError().c_str());
    benchmark::DoNotOptimize(data.StyleDictionart().Count());
}

void InitTables(benchmark::State& state, int factor) {
    const fs::path root = ScaledSetRoot(factor);
    const int64_t rows = WriteScaledSet(root, factor);
    engine::Resources resources(engine::PosixFileSystem::Shared(), root);
    for (auto _ : state) Init(state, resources);
    fs::remove_all(root);
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["per_row"] = benchmark::Counter(
        static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_GameDataSetInit_Fixture(benchmark::State& state) { InitTables(state, 1); }
void BM_GameDataSetInit_Fixture100x(benchmark::State& state) { InitTables(state, 100); }

// factor 0: the shipped tables.
void BM_GameDataSetInit_ParseVsLoad(benchmark::State& state) {
    const int factor = static_cast<int>(state.range(0));
    const fs::path root = factor == 0 ? fs::path(QUILLAN_SOURCE_DIR "/assets") : ScaledSetRoot(factor);
    if (factor != 0) WriteScaledSet(root, factor);
    std::vector<std::string> texts;
    for (const fs::directory_entry& entry : fs::directory_iterator(root / "Data/Common")) {
        std::ifstream in(entry.path(), std::ios::binary);
        texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    size_t bytes = 0;
    for (const std::string& text : texts) bytes += text.size();
    engine::Resources resources(engine::PosixFileSystem::Shared(), root);
    benchsupport::SideBySide(state,
                             {"parse",
                              [&] {
                                  for (const std::string& text : texts) {
                                      benchmark::DoNotOptimize(nlohmann::json::parse(text));
                                  }
                              }},
                             {"load", [&] { Init(state, resources); }});
    if (factor != 0) fs::remove_all(root);
    state.counters["tables"] = static_cast<double>(texts.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_GameDataSetInit_Fixture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameDataSetInit_Fixture100x)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameDataSetInit_ParseVsLoad)->ArgName("scale")->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
