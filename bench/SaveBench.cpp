// The save of a player with a year of diary (365 days, 4 lines of the player and 4 of the
// companions each), in a temporary folder of the real file system:
//   BM_SaveDocuments/encrypted:0|1   a whole pass of the writer over all five files (backup copy,
//                                    sealing, temporary file, fsync, rename), run on this thread
//                                    by UpdateAll; "State.json bytes" is the largest file
//   BM_Update<Document>              what a rule's save of an unchanged document costs the main
//                                    thread: Update brings the document's text up to date and
//                                    wakes the writer (held here, so no write runs beside it)
//   BM_UpdateDiary/years/days        the same after a rule changed one line of each of that many
//                                    days, in a diary of one or five years: the cost follows the
//                                    days changed, not the length of the diary
//   BM_UpdateDiaryNewDay/years       the same after a day was added or taken away: the diary's
//                                    entries are compared again, the new day alone written
//   BM_StateDiaryLoad                the save's text of a state with 500 and with 5,000 diary
//                                    days read back into a State, in turns with the bare parse of
//                                    the same text (SideBySide.h): "load/parse_<days>" is what
//                                    filling the state costs over the parse, "per_day_5000/500"
//                                    how the time per day grows with the diary (1 when linear)
//   BM_StateDiaryYears               a state with one and with five years of diary, its save text
//                                    read back into a State and written again, in turns:
//                                    "load_per_day_5y/1y" and "write_per_day_5y/1y" are 1 when
//                                    both grow linearly with the years

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "bench/SideBySide.h"
#include "data/documents/NoteItem.h"
#include "data/documents/NoteMessage.h"
#include "data/documents/State.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/resources/Resources.h"
#include "framework/loading/DataManager.h"
#include "services/save/DatabaseService.h"
#include "services/save/SaveEncryption.h"
#include "services/save/SaveHelper.h"

namespace savebench {

using namespace Vantor::Quillan;

constexpr int kDiaryDays = 365;
constexpr int kLinesPerSide = 4;

Vantor::DataManager& ShippedData() {
    static engine::Resources resources(engine::PosixFileSystem::Shared(), QUILLAN_SOURCE_DIR "/assets");
    static Vantor::DataManager data(Vantor::DataManager::FileFormat::Json, &resources);
    return data;
}

std::shared_ptr<NoteItem> Line(int32_t index, const char* owner) {
    auto line = std::make_shared<NoteItem>();
    line->SetIndex(index);
    line->SetContent(std::string("今天和她一起去了海边，看了日落，回来的路上买了花。"));
    line->SetOwener(std::string(owner));
    return line;
}

std::string DayKey(int day) {
    return "2024年" + std::to_string(day / 28 + 1) + "月" + std::to_string(day % 28 + 1) + "日#" + std::to_string(day);
}

// A loaded save whose state holds years of diary.
class YearOfDiary {
public:
    explicit YearOfDiary(bool encrypted, int years = 1) {
        std::vector<std::uint8_t> key(32, 0x5A);
        std::vector<std::uint8_t> iv(16, 0xA5);
        DatabaseService::Settings settings;
        settings.folder = folder_.Path();
        settings.encryption = std::make_shared<const SaveEncryption>(key, iv, encrypted);
        settings.data = &ShippedData();
        save = std::make_unique<DatabaseService>(std::move(settings));
        save->Load();
        save->Worker().WaitUntilIdle();
        State& state = *save->FindState();
        for (int day = 0; day < years * kDiaryDays; ++day) {
            auto note = std::make_shared<NoteMessage>();
            for (int i = 0; i < kLinesPerSide; ++i) {
                note->NoteDic().Add(i, Line(i, "Player"));
                note->NoteNPCDic().Add(i, Line(i, "Lead"));
            }
            state.Notes().Add(DayKey(day), note);
        }
        save->UpdateAll();
    }
    ~YearOfDiary() { save->Shutdown(); }

    double StateBytes() const { return static_cast<double>(std::filesystem::file_size(folder_.Path() / "State.json")); }

    std::unique_ptr<DatabaseService> save;

private:
    benchsupport::BenchFolder folder_{"quillan-savebench"};
};

void BM_SaveDocuments(benchmark::State& state) {
    YearOfDiary year(state.range(0) != 0);
    for (auto _ : state) year.save->UpdateAll();
    state.counters["State.json bytes"] = year.StateBytes();
}
BENCHMARK(BM_SaveDocuments)->ArgName("encrypted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

template <class Document>
void BM_Update(benchmark::State& state, Document& (*document)(DatabaseService&)) {
    YearOfDiary year(true);
    year.save->Worker().Hold();
    Document& changed = document(*year.save);
    for (auto _ : state) year.save->Update(changed);
    year.save->Worker().Release();
}
BENCHMARK_CAPTURE(BM_Update, State, +[](DatabaseService& s) -> State& { return *s.FindState(); })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Update, Player, +[](DatabaseService& s) -> Player& { return *s.FindPlayer(); })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Update, Inventory, +[](DatabaseService& s) -> Inventory& { return *s.FindInventory(); })
    ->Unit(benchmark::kMicrosecond);

// Each round, an edit of the state of a save with years of diary, then its Update.
void RunStateEdits(benchmark::State& state, int years, const std::function<void(State&, int round)>& edit) {
    YearOfDiary year(true, years);
    year.save->Worker().Hold();
    State& document = *year.save->FindState();
    year.save->Update(document);
    int round = 0;
    for (auto _ : state) {
        edit(document, ++round);
        year.save->Update(document);
    }
    year.save->Worker().Release();
}

// A rule's edit of a day: one line rewritten, and the day's UpdateFlag counted up.
void BM_UpdateDiary(benchmark::State& state) {
    const std::string texts[] = {"今天和她一起去了海边。", "今天和她一起去了山上。"};
    const auto days = static_cast<int>(state.range(1));
    RunStateEdits(state, static_cast<int>(state.range(0)), [&](State& document, int round) {
        for (int day = 0; day < days; ++day) {
            NoteMessage& note = *document.Notes().Get(DayKey(day * 7));
            note.NoteDic().Get(1)->SetContent(texts[round % 2]);
            note.SetUpdateFlag(round);
        }
    });
}
BENCHMARK(BM_UpdateDiary)
    ->ArgNames({"years", "days"})
    ->Args({1, 1})
    ->Args({5, 1})
    ->Args({1, 10})
    ->Args({5, 10})
    ->Unit(benchmark::kMicrosecond);

// A day added, and taken away again at the next round: the diary's dictionary gained or lost an
// entry, so its entries are walked again (each kept one costs a comparison, not its text).
void BM_UpdateDiaryNewDay(benchmark::State& state) {
    RunStateEdits(state, static_cast<int>(state.range(0)), [](State& document, int round) {
        if (round % 2) {
            auto note = std::make_shared<NoteMessage>();
            note->NoteDic().Add(0, Line(0, "Player"));
            document.Notes().Add("2030年1月1日", note);
        } else {
            document.Notes().Remove("2030年1月1日");
        }
    });
}
BENCHMARK(BM_UpdateDiaryNewDay)->ArgName("years")->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

// The save's text of a state whose diary holds that many days.
std::string StateTextWithDiary(int days) {
    State state;
    for (int day = 0; day < days; ++day) {
        auto note = std::make_shared<NoteMessage>();
        for (int i = 0; i < kLinesPerSide; ++i) {
            note->NoteDic().Add(i, Line(i, "Player"));
            note->NoteNPCDic().Add(i, Line(i, "Lead"));
        }
        state.Notes().Add(DayKey(day), note);
    }
    return SaveHelper::ToJson(state);
}

void BM_StateDiaryLoad(benchmark::State& state) {
    constexpr int kDays[] = {500, 5000};
    std::vector<benchsupport::Turn> turns;
    std::vector<std::string> texts;
    for (const int days : kDays) texts.push_back(StateTextWithDiary(days));
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string& text = texts[i];
        const std::string suffix = "_" + std::to_string(kDays[i]);
        turns.push_back({"parse" + suffix, [&text] { benchmark::DoNotOptimize(nlohmann::json::parse(text)); }});
        turns.push_back({"load" + suffix, [&text] {
                             const auto loaded = Vantor::JsonExtension::FromJson<State>(text);
                             if (loaded->Notes().Count() == 0) throw std::logic_error("the diary did not load");
                         }});
    }
    const std::vector<double> ms = benchsupport::InTurns(state, turns);
    double perDay[2] = {};
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string suffix = "_" + std::to_string(kDays[i]);
        state.counters["load/parse" + suffix] = ms[2 * i + 1] / ms[2 * i];
        perDay[i] = ms[2 * i + 1] * 1000.0 / kDays[i];
        state.counters["per_day_us" + suffix] = perDay[i];
    }
    state.counters["per_day_5000/500"] = perDay[1] / perDay[0];
}
BENCHMARK(BM_StateDiaryLoad)->Unit(benchmark::kMillisecond);

void BM_StateDiaryYears(benchmark::State& state) {
    constexpr int kYears[] = {1, 5};
    std::vector<std::string> texts;
    std::vector<std::unique_ptr<State>> documents;
    for (const int years : kYears) {
        texts.push_back(StateTextWithDiary(years * kDiaryDays));
        documents.push_back(Vantor::JsonExtension::FromJson<State>(texts.back()));
    }
    std::vector<benchsupport::Turn> turns;
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string suffix = "_" + std::to_string(kYears[i]) + "y";
        const std::string& text = texts[i];
        const State& document = *documents[i];
        turns.push_back({"load" + suffix, [&text] {
                             const auto loaded = Vantor::JsonExtension::FromJson<State>(text);
                             if (loaded->Notes().Count() == 0) throw std::logic_error("the diary did not load");
                         }});
        turns.push_back({"write" + suffix, [&document] { benchmark::DoNotOptimize(SaveHelper::ToJson(document)); }});
    }
    const std::vector<double> ms = benchsupport::InTurns(state, turns);
    // Per day of diary: the five years' time over five times the one year's.
    const auto perDayRatio = [&](size_t turn) { return ms[2 + turn] / (5 * ms[turn]); };
    state.counters["load_per_day_5y/1y"] = perDayRatio(0);
    state.counters["write_per_day_5y/1y"] = perDayRatio(1);
}
BENCHMARK(BM_StateDiaryYears)->Unit(benchmark::kMillisecond);

}  // namespace savebench

BENCHMARK_MAIN();
