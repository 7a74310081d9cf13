#pragma once
// The save files as SaveHelper::Load reads them, shared by the two save targets. Input layout:
//   byte 0     bit 0: whether the save is encrypted; the rest, modulo five, the record of the file
//              (Player, Inventory, State, Version, Metadata)
//   the rest   SaveFileFuzz: the file as it lies in the save folder
//              SaveContentFuzz: the file's payload, to which the target appends the right MAC
// The key material is the targets' own, never the shipped one.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/documents/Inventory.h"
#include "data/documents/Player.h"
#include "data/documents/State.h"
#include "data/documents/Version.h"
#include "engine/core/TypeInfo.h"
#include "framework/json/JsonExtension.h"
#include "services/save/Metadata.h"
#include "services/save/SaveEncryption.h"
#include "services/save/SaveHelper.h"
#include "tests/fuzz/FuzzHarness.h"
#include "tests/fuzz/MemoryFileSystem.h"
#include "tests/fuzz/SavedDocuments.h"

namespace fuzz::save {

enum class Record : std::uint8_t { Player, Inventory, State, Version, Metadata, Count };

struct SaveFile {
    Record record;
    bool encrypted;
    std::string_view bytes;
};

inline std::optional<SaveFile> Parse(std::span<const std::uint8_t> input) {
    if (input.empty()) return std::nullopt;
    const auto record = static_cast<Record>((input[0] >> 1) % static_cast<std::uint8_t>(Record::Count));
    return SaveFile{record, (input[0] & 1) != 0,
                    {reinterpret_cast<const char*>(input.data()) + 1, input.size() - 1}};
}

inline std::string Input(Record record, bool encrypted, std::string_view bytes) {
    std::string input(1, static_cast<char>((static_cast<std::uint8_t>(record) << 1) | (encrypted ? 1 : 0)));
    input += bytes;
    return input;
}

inline const Vantor::Quillan::SaveEncryption& Encryption(bool encrypted) {
    static const auto make = [](bool on) {
        std::vector<std::uint8_t> key(32);
        std::vector<std::uint8_t> iv(16);
        for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(0x5a ^ (i * 7));
        for (std::size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<std::uint8_t>(0x33 + i * 11);
        return Vantor::Quillan::SaveEncryption(key, iv, on);
    };
    static const Vantor::Quillan::SaveEncryption sealed = make(true);
    static const Vantor::Quillan::SaveEncryption plain = make(false);
    return encrypted ? sealed : plain;
}

template <class T>
std::optional<std::string> LoadAs(std::string_view bytes, const Vantor::Quillan::SaveEncryption& encryption) {
    static MemoryFileSystem files;
    static const std::filesystem::path path = "/save/Record.json";
    files.Put(path, bytes);
    const std::unique_ptr<T> record = Vantor::Quillan::SaveHelper::Load<T>(path, encryption, files);
    if (!record) return std::nullopt;
    // A record read from a save must be one that can be saved again.
    return Vantor::Quillan::SaveHelper::ToJson(*record);
}

// The save text of the record SaveHelper read from the file, or none when it refused the file.
inline std::optional<std::string> Load(Record record, bool encrypted, std::string_view file) {
    const auto& encryption = Encryption(encrypted);
    switch (record) {
        case Record::Player: return LoadAs<Vantor::Quillan::Player>(file, encryption);
        case Record::Inventory: return LoadAs<Vantor::Quillan::Inventory>(file, encryption);
        case Record::State: return LoadAs<Vantor::Quillan::State>(file, encryption);
        case Record::Version: return LoadAs<Vantor::Quillan::Version>(file, encryption);
        default: return LoadAs<Vantor::Quillan::Metadata>(file, encryption);
    }
}

// A saved record of each kind, as its save text.
struct SavedRecord {
    const char* name;
    Record record;
    const engine::TypeInfo& (*type)();
    std::string_view json;
};

inline constexpr SavedRecord kSavedRecords[] = {
    {"player", Record::Player, &Vantor::Quillan::Player::StaticType, kPlayerSave},
    {"inventory", Record::Inventory, &Vantor::Quillan::Inventory::StaticType, kInventorySave},
    {"state", Record::State, &Vantor::Quillan::State::StaticType, kStateSave},
    {"version", Record::Version, &Vantor::Quillan::Version::StaticType, R"({"saveVersion":"1.0.1"})"},
    {"metadata", Record::Metadata, &Vantor::Quillan::Metadata::StaticType,
     R"({"playerDocVersion":41,"inventoryDocVersion":7,"stateDocVersion":12,"versionDocVersion":1})"},
};

// Each saved record, in the clear and encrypted, as the save writes it; part names the slice
// of the file a target fuzzes.
template <class Part>
void AddSavedRecords(SeedWriter& seeds, const Part& part) {
    for (const SavedRecord& saved : kSavedRecords) {
        for (const bool encrypted : {false, true}) {
            const std::string text = Vantor::Quillan::SaveHelper::ToJson(
                *Vantor::JsonExtension::FromJson(saved.json, saved.type()));
            const std::string file = Vantor::Quillan::SaveHelper::Seal(text, Encryption(encrypted));
            seeds.Add(std::string(saved.name) + (encrypted ? "-encrypted" : "-plain"),
                      Input(saved.record, encrypted, part(std::string_view(file))));
        }
    }
}

}  // namespace fuzz::save
