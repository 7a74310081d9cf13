// The story graph at the size of a long section: 5,000 nodes in one section graph, with its GUID
// index and its texts. BM_StoryGraph_LoadAndResolve starts each iteration from a fresh
// AllGameData, reads the section list and the index, loads the graph and resolves every node and
// its text; BM_StoryGraph_ResolveCached resolves them again once everything is cached.
// BM_StoryGraph_ParseVsLoad times in turns the bare parse of the bytes of every asset that load
// reads and the load itself (SideBySide.h): "load/parse" is what filling the graph costs over
// the parse.
// "peak_heap_MB" is the most heap the iteration held above what was held before it; "max_rss_MB"
// the process's peak resident size so far.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/SideBySide.h"
#include "data/story/AllGameData.h"
#include "engine/io/PosixFileSystem.h"
#include "framework/loading/DataManager.h"
#include "framework/json/Json.h"

namespace {

std::atomic<int64_t> liveBytes{0};
std::atomic<int64_t> peakBytes{0};

void Track(int64_t delta) {
    const int64_t now = liveBytes.fetch_add(delta, std::memory_order_relaxed) + delta;
    int64_t peak = peakBytes.load(std::memory_order_relaxed);
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

}  // namespace

// Every allocation is counted with its usable size, so the peak follows what the heap really
// handed out.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    void* memory = std::malloc(size ? size : 1);
    if (!memory) throw std::bad_alloc();
    Track(static_cast<int64_t>(malloc_usable_size(memory)));
    return memory;
}
void operator delete(void* memory) noexcept {
    if (memory) Track(-static_cast<int64_t>(malloc_usable_size(memory)));
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }
#pragma GCC diagnostic pop

namespace {

namespace fs = std::filesystem;
using Vantor::JsonNode;
using Vantor::Localization;
using Vantor::Quillan::AllGameData;

constexpr int kNodeCount = 5000;
constexpr int32_t kFirstGuid = 1001;

void WriteJson(const fs::path& file, const JsonNode& json) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << json.dump();
}

// The id of the node of that number, "N<number>"; appended in pieces, since g++ 12 at -O3 warns
// falsely (-Wrestrict) about the literal-plus-text form.
std::string NodeId(int number) {
    std::string id = "N";
    id += std::to_string(number);
    return id;
}

// One section shaped like the shipped ones: a title, then lines of the lead and the narrator with
// a two-way choice every tenth node, each node carrying the members the content writes.
void WriteStory(const fs::path& root) {
    const std::string line = "玉佩微微一热，一道青色的影子从光里浮了出来。这是第";
    JsonNode nodes = JsonNode::object();
    JsonNode children = JsonNode::object();
    JsonNode index = JsonNode::object();
    JsonNode texts = JsonNode::array();
    for (int n = 0; n < kNodeCount; ++n) {
        const int32_t guid = kFirstGuid + n;
        const std::string id = NodeId(n + 1);
        const bool choice = n % 10 == 8 || n % 10 == 9;
        JsonNode node = {{"GUID", guid},
                         {"id", id},
                         {"text", line + std::to_string(n) + "句。"},
                         {"textType", n == 0 ? "Title" : choice ? "Choice" : n % 2 ? "Model" : "None"},
                         {"currentSection", 0},
                         {"currentPassage", 0},
                         {"passageEnd", n == kNodeCount - 1}};
        if (!choice && n % 2) node["roleName"] = "沧漪";
        nodes[id] = std::move(node);
        if (n + 1 < kNodeCount) {
            // Node 8 of every ten offers 8 and 9 as a choice, both of which lead on to the next ten.
            if (n % 10 == 7) children[id] = {NodeId(n + 2), NodeId(n + 3)};
            else if (n % 10 == 8 && n + 2 < kNodeCount) children[id] = {NodeId(n + 3)};
            else children[id] = {NodeId(n + 2)};
        }
        index[std::to_string(guid)] = {{"NodeGUID", guid}, {"SectionID", 0}, {"PassageID", 0}, {"NodeID", id}};
        texts.push_back({{"id", guid}, {"value", line + std::to_string(n) + "句。\r\n"}});
    }
    const JsonNode passage = {{"index", 0}, {"nodeId", "N1"}, {"nodeGUID", kFirstGuid}, {"title", "长章"}};
    const JsonNode section = {{"index", 0}, {"path", "Story/Long"}, {"title", "长章"}, {"passageList", {passage}}};
    WriteJson(root / "Dialogue/sectionList.json", {{"sectionList", {section}}});
    WriteJson(root / "Dialogue/NodeIndentify.json", {{"nodeIdentifyDictionary", index}});
    WriteJson(root / "Dialogue/Story/Long.json", {{"nodeDictionary", nodes}, {"parentChild", children}, {"firstNodeId", "N1"}});
    WriteJson(root / "Dialogue/Story/Long-CHS.json", {{"Values", texts}});
    WriteJson(root / "Dialogue/Language-CHS.json", {{"Values", {{{"id", "长章"}, {"value", "长章"}}}}});
    WriteJson(root / "Data/Client/Languages_Key.json", {{"Keys", JsonNode::array()}});
    WriteJson(root / "Data/Client/Languages_CHS.json", {{"Values", JsonNode::array()}});
}

// The story, the preferences and the localisation that the benchmarks share, made once.
struct Story {
    Story() {
        WriteStory(root);
        preferences.SetInt(Localization::kLanguagePreferenceKey, 0);
        localization = std::make_unique<Localization>(preferences, engine::SystemLocale{engine::SystemLanguage::Chinese, ""},
                                                      data, resources);
    }
    ~Story() {
        localization.reset();
        fs::remove_all(root);
    }

    fs::path root = fs::temp_directory_path() / ("quillan-story-bench-" + std::to_string(getpid()));
    engine::PreferenceStore preferences{engine::PosixFileSystem::Shared(), root / "Preferences.json"};
    engine::Resources resources{engine::PosixFileSystem::Shared(), root};
    Vantor::DataManager data{Vantor::DataManager::FileFormat::Json, &resources};
    std::unique_ptr<Localization> localization;
};

Story& SharedStory() {
    static Story story;
    return story;
}

// Every node and its text; returns the bytes of text resolved, so nothing is optimised away.
size_t ResolveAll(benchmark::State& state, AllGameData& graph) {
    size_t bytes = 0;
    for (int32_t guid = kFirstGuid; guid < kFirstGuid + kNodeCount; ++guid) {
        const Vantor::Quillan::Node* node = graph.GetNodeById(guid);
        const std::optional<std::string> text = graph.GetNodeTextById(guid);
        if (!node || !text) {
            state.SkipWithError("a node or its text did not resolve");
            return bytes;
        }
        bytes += text->size();
    }
    return bytes;
}

void ReportMemory(benchmark::State& state, int64_t peakAbove) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_heap_MB"] = static_cast<double>(peakAbove) / (1024.0 * 1024.0);
    state.counters["max_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["nodes"] = kNodeCount;
}

void BM_StoryGraph_LoadAndResolve(benchmark::State& state) {
    Story& story = SharedStory();
    int64_t peakAbove = 0;
    for (auto _ : state) {
        const int64_t before = liveBytes.load();
        peakBytes.store(before);
        {
            AllGameData graph(story.resources, *story.localization);
            benchmark::DoNotOptimize(ResolveAll(state, graph));
        }
        peakAbove = std::max(peakAbove, peakBytes.load() - before);
    }
    ReportMemory(state, peakAbove);
}

void BM_StoryGraph_ResolveCached(benchmark::State& state) {
    Story& story = SharedStory();
    const int64_t before = liveBytes.load();
    peakBytes.store(before);
    AllGameData graph(story.resources, *story.localization);
    ResolveAll(state, graph);
    const int64_t held = liveBytes.load() - before;
    for (auto _ : state) benchmark::DoNotOptimize(ResolveAll(state, graph));
    ReportMemory(state, peakBytes.load() - before);
    state.counters["held_MB"] = static_cast<double>(held) / (1024.0 * 1024.0);
}

// The assets a fresh AllGameData reads to resolve every node and its text.
std::vector<std::string> StoryAssetTexts(const fs::path& root) {
    std::vector<std::string> texts;
    for (const char* name : {"Dialogue/Language-CHS.json", "Dialogue/sectionList.json", "Dialogue/NodeIndentify.json",
                             "Dialogue/Story/Long.json", "Dialogue/Story/Long-CHS.json"}) {
        std::ifstream in(root / name, std::ios::binary);
        texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return texts;
}

void BM_StoryGraph_ParseVsLoad(benchmark::State& state) {
    Story& story = SharedStory();
    const std::vector<std::string> texts = StoryAssetTexts(story.root);
    size_t bytes = 0;
    for (const std::string& text : texts) bytes += text.size();
    benchsupport::SideBySide(state,
                             {"parse",
                              [&] {
                                  for (const std::string& text : texts) {
                                      benchmark::DoNotOptimize(nlohmann::json::parse(text));
                                  }
                              }},
                             {"load", [&] {
                                  AllGameData graph(story.resources, *story.localization);
                                  benchmark::DoNotOptimize(ResolveAll(state, graph));
                              }});
    state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_StoryGraph_LoadAndResolve)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoryGraph_ResolveCached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoryGraph_ParseVsLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
