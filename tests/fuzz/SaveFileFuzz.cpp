// SaveHelper::Load on a save file as it lies in the save folder (SaveFuzzing.h has the input
// layout). The MAC check must refuse every file the save did not write: a changed file never
// reaches decryption or the JSON reader. The seeds are files the save wrote, which load.

#include <cstdint>
#include <span>

#include "tests/fuzz/FuzzHarness.h"
#include "tests/fuzz/SaveFuzzing.h"

namespace fuzz {

void WriteSeeds(SeedWriter& seeds) {
    save::AddSavedRecords(seeds, [](std::string_view file) { return file; });
}

void FuzzOne(std::span<const std::uint8_t> input) {
    const auto file = save::Parse(input);
    if (!file) return;
    if (save::Load(file->record, file->encrypted, file->bytes)) Reached();
}

}  // namespace fuzz
