// SaveHelper::Load behind the MAC check: the input is a save file's payload (SaveFuzzing.h has
// the layout), and the target appends the MAC the save would have written, so decryption, the
// padding and the JSON reader see the bytes. A record that loads must save again and load back
// to the same save text, or a load followed by the next write would change the save.

#include <cstdint>
#include <span>
#include <string>

#include "services/save/SaveHelper.h"
#include "tests/fuzz/FuzzHarness.h"
#include "tests/fuzz/SaveFuzzing.h"

using Vantor::Quillan::SaveHelper;

namespace fuzz {

void WriteSeeds(SeedWriter& seeds) {
    save::AddSavedRecords(seeds, [](std::string_view file) { return file.substr(0, file.size() - SaveHelper::MacSize); });
}

void FuzzOne(std::span<const std::uint8_t> input) {
    const auto file = save::Parse(input);
    if (!file) return;
    const auto& encryption = save::Encryption(file->encrypted);
    const auto payload = std::span(reinterpret_cast<const std::uint8_t*>(file->bytes.data()), file->bytes.size());
    const auto mac = encryption.GetHmac(payload);
    std::string sealed(file->bytes);
    sealed.append(mac.begin(), mac.end());
    const auto text = save::Load(file->record, file->encrypted, sealed);
    if (!text) return;
    Reached();
    const auto again = save::Load(file->record, file->encrypted, SaveHelper::Seal(*text, encryption));
    Check(again == text, "a loaded record saves and loads back to the same text");
}

}  // namespace fuzz
