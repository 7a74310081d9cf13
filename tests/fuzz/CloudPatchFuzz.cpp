// The cloud patches, whose server copy and patch texts come from the account server: an input is
// a server copy, a NUL, and a second text read both as a local document (diffed from the server
// copy, and the patch applied back) and as a patch, with a digest after a second NUL.

#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "framework/json/JsonExtension.h"
#include "framework/utility/HashUtility.h"
#include "services/save/CloudStorageService.h"
#include "tests/fuzz/FuzzHarness.h"

using Vantor::JsonExtension;
using Vantor::JsonNode;
using Vantor::Quillan::CloudDocument;
using Vantor::Quillan::CloudPatch;
using Vantor::Quillan::CloudStorageService;

namespace {

// Cuts the text at its first NUL: what comes before, and the rest after it.
std::string_view Take(std::string_view& text) {
    const size_t end = text.find('\0');
    const std::string_view head = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return head;
}

// The tree of a text, when it reads and its compact form reads back as the same tree (a number
// too large for a double does not).
bool ReadsStably(std::string_view text, JsonNode& tree) {
    try {
        tree = JsonExtension::FromJson(text);
        return JsonExtension::FromJson(JsonExtension::Dump(tree, Vantor::JsonFormatting::None)) == tree;
    } catch (const std::exception&) {
        return false;
    }
}

std::string Input(std::string_view source, std::string_view second, std::string_view hash) {
    std::string input(source);
    input += '\0';
    input += second;
    input += '\0';
    input += hash;
    return input;
}

}  // namespace

namespace fuzz {

void WriteSeeds(SeedWriter& seeds) {
    const std::string source = R"({"gold":10,"items":[1,2],"name":"Ann"})";
    CloudDocument server;
    server.data = source;
    CloudDocument local;
    local.data = R"({"gold":25,"items":[1,2,3],"pet":{"name":"Bo"}})";
    CloudPatch patch;
    CloudStorageService::CalculatePatch(server, local, patch);
    seeds.Add("document", Input(source, local.data, patch.hash));
    seeds.Add("patch", Input(source, patch.diff, patch.hash));
    seeds.Add("first", Input("", local.data, ""));
}

void FuzzOne(std::span<const std::uint8_t> input) {
    std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    const std::string source(Take(text));
    const std::string second(Take(text));
    const std::string hash(text);

    CloudDocument server;
    server.data = source;
    CloudDocument local;
    local.data = second;
    CloudPatch made;
    CloudStorageService::CalculatePatch(server, local, made);
    JsonNode from;
    JsonNode to;
    if ((source.empty() || ReadsStably(source, from)) && ReadsStably(second, to)) {
        const auto applied = CloudStorageService::ApplyPatch(source, made);
        Check(applied.has_value(), "a patch made from the server copy applies to it");
        if (made.diff.empty()) {
            Check(from == to, "an empty patch only for equal documents");
        } else {
            Check(*applied == local.data, "the patched server copy is the local document");
            Check(made.hash == Vantor::HashUtility::GetMD5Hash(local.data), "the digest is the local document's");
        }
        Reached();
    }

    CloudPatch received;
    received.diff = second;
    received.hash = hash;
    if (const auto patched = CloudStorageService::ApplyPatch(source, received)) {
        Check(received.diff.empty() || Vantor::HashUtility::VerifyMD5Hash(*patched, hash), "a patched copy has its digest");
        Reached();
    }
}

}  // namespace fuzz
