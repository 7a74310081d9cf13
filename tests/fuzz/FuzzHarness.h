#pragma once
// The shared harness of the fuzz targets: one libFuzzer program per reader of outside input. The
// harness owns libFuzzer's entry points; a target supplies its seeds and what one input does.
//
// Adding a target for a reader Foo takes one file and one line:
//   1. tests/fuzz/FooFuzz.cpp defines, in namespace fuzz,
//        WriteSeeds  adds valid inputs, made by the code that writes them (an encoder, a saved
//                    document, a shipped asset file) rather than committed binary files;
//        FuzzOne     feeds one input to the reader, checks what it can about the result, and
//                    calls Reached() once the reader has taken the input through its main
//                    function (decoded it, loaded it);
//   2. tests/fuzz/CMakeLists.txt gets the line quillan_fuzz_target(Foo).
// The fuzz build (CC=clang CXX=clang++ cmake -DQUILLAN_FUZZ=ON) then has the program fuzz_foo and
// the tests fuzz.Foo.seeds and fuzz.Foo, which `ctest -L fuzz` runs and .ci/run runs in CI.
//
// The harness catches engine::DecodeError, the error readers throw on bad input. Anything else is
// a finding: a sanitizer report, a crash, another exception (a target catches one only where its
// reader documents it), a failed Check, an input running over 10 s, a leak. libFuzzer saves the
// input under <build>/tests/fuzz/findings/.
//
// The seeds prove that a target does real work: fuzz.Foo.seeds fails unless every seed calls
// Reached(), so a target that returns at once, or a reader that refuses valid input, cannot pass.
//
// By hand, in the fuzz build:
//   fuzz_foo --seeds DIR   writes the seeds into DIR and checks that each reaches the reader
//   fuzz_foo DIR           fuzzes, starting from the corpus in DIR (any libFuzzer flag applies)
//   fuzz_foo FILE...       runs these inputs once each, for instance a finding, to debug it

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

class SeedWriter {
public:
    struct Seed {
        std::string name;  // the file is seed-<name> in the corpus folder
        std::vector<std::uint8_t> bytes;
    };

    // Names are letters, digits, '-' and '_', one seed each.
    void Add(std::string_view name, std::span<const std::uint8_t> bytes);
    void Add(std::string_view name, std::string_view text);

    const std::vector<Seed>& Seeds() const { return seeds_; }

private:
    std::vector<Seed> seeds_;
};

// Defined by each target.
void WriteSeeds(SeedWriter& seeds);
void FuzzOne(std::span<const std::uint8_t> input);

// Called by the target when the reader has taken the input through its main function.
void Reached();

// A finding when the condition fails: prints what and aborts, so libFuzzer keeps the input.
void Check(bool condition, std::string_view what);

// Takes the engine's log over while it lives: readers log every refused input, and printing
// those lines would slow the run down to a crawl. Lines are counted by severity, not printed.
class QuietLog {
public:
    QuietLog();
    ~QuietLog();
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

    // Error and exception lines since the start.
    std::size_t Errors() const;

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace fuzz
