/*
 * Checks two JSON assets member by member instead of decoding them into records, so that a mistake
 * is reported at its own key. Check reads each asset and passes its root object on; from there the
 * methods walk down the lists, extending the key text as they go. RequiredText and RequiredList
 * report a bad member themselves and return null, so callers skip what depends on it and add
 * nothing. The pointers they return lead into the parsed root, which has to outlive them.
 */
#include "check/PlatformAssetChecker.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "data/common/AdsType.h"
#include "engine/core/Error.h"
#include "engine/core/TypeOf.h"
#include "framework/json/JsonExtension.h"

namespace Vantor::Quillan {
namespace {

constexpr const char* kCityCodePath = "CityWeather/CityCode";
constexpr const char* kAdProviderConfigPath = "Advertisement/AdProviderConfig";

// The network items of the advertisement chain by number; only one is built in.
constexpr std::string_view kProviderItems[] = {"AltNetworkA", "AdNetwork", "AltNetworkB"};
constexpr std::string_view kBuiltInProvider = "AdNetwork";

// Keys grow through these two helpers: At with cityinformation and 2 gives cityinformation[2], and
// Member with city makes that cityinformation[2].city. An empty key stands for the root, where the
// member's name is used alone.
std::string At(const std::string& key, size_t index) { return key + "[" + std::to_string(index) + "]"; }
std::string Member(const std::string& key, std::string_view member) {
    return key.empty() ? std::string(member) : key + "." + std::string(member);
}

bool EndsWith(const std::string& text, std::string_view suffix) { return std::string_view(text).ends_with(suffix); }

// Only the ASCII digits count, and an empty text is refused explicitly because all_of is true for
// an empty range.
bool AllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The enumerator's name of a JSON value written as a name or a number; empty when it is neither.
std::string AdsTypeName(const JsonNode& value) {
    // A name and a number both end up as the enumerator's name, so CheckAdUnits can compare units
    // written either way. Other JSON kinds, or a value without an enumerator, leave entry null and
    // give the empty text.
    const engine::TypeInfo& type = engine::TypeOf<AdsType>();
    const engine::EnumEntry* entry = nullptr;
    if (value.is_string()) entry = type.FindEnumerator(value.get<std::string>());
    if (value.is_number_integer()) entry = type.FindEnumerator(value.get<int64_t>());
    return entry ? entry->name : std::string();
}

// Visits the entries of a JSON list with their keys; an entry that is no object is reported.
template <class Visit>
void ForObjects(const JsonNode& list, const std::string& key, const char* what, AssetReport& report,
                const std::string& file, Visit&& visit) {
    // The index counts refused entries too, so a key gives the entry's true position in the file.
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].is_object()) {
            visit(list[i], At(key, i));
        } else {
            report.Add(file, At(key, i), std::string(what) + " is a JSON object");
        }
    }
}

}  // namespace

void PlatformAssetChecker::Check() {
    std::string file;
    // Read fills file before the body runs, and the root lives until the end of its if statement,
    // which covers the pointers taken into it.
    if (const JsonNode root = Read(kCityCodePath, file); !root.is_null()) CheckCityCode(root, file);
    if (const JsonNode root = Read(kAdProviderConfigPath, file); !root.is_null()) CheckAdProviderConfig(root, file);
}

JsonNode PlatformAssetChecker::Read(const std::string& path, std::string& file) {
    // This name serves while no file is found; once the asset is loaded, its real file relative to
    // the root takes its place.
    file = path + ".json";
    const std::shared_ptr<const engine::Asset> asset = resources_.LoadText(path);
    if (!asset) {
        report_.Add(file, "-", "the asset is missing");
        return nullptr;
    }
    file = asset->File().lexically_relative(resources_.Root()).generic_string();
    try {
        JsonNode root = JsonExtension::FromJson(asset->Text());
        // A text that parses to anything but an object, a bare JSON null included, is reported
        // below, so a null result has its problem in the report.
        if (root.is_object()) return root;
        report_.Add(file, "-", "the asset is not a JSON object");
    } catch (const engine::Error& error) {
        report_.Add(file, "-", std::string("the asset does not read: ") + error.what());
    }
    return nullptr;
}

void PlatformAssetChecker::CheckCityCode(const JsonNode& root, const std::string& file) {
    const JsonNode* provinces = RequiredList(root, "cityinformation", file, "");
    if (!provinces) return;
    std::set<std::string> provinceNames;
    ForObjects(*provinces, "cityinformation", "a province", report_, file,
               [&](const JsonNode& province, const std::string& key) {
                   if (const std::string* name = RequiredText(province, "province", file, key)) {
                       // The lookup takes the last province of a name: an earlier one would never be found.
                       if (!provinceNames.insert(*name).second) {
                           report_.Add(file, Member(key, "province"), "repeats " + *name);
                       }
                       if (EndsWith(*name, "省")) {
                           report_.Add(file, Member(key, "province"), "is written without the suffix 省");
                       }
                   }
                   // The cities are checked even when the province's name was refused.
                   const JsonNode* cities = RequiredList(province, "city", file, key);
                   if (!cities) return;
                   // A new set for each province: two provinces may have a city of the same name,
                   // but one province may not have it twice.
                   std::set<std::string> cityNames;
                   ForObjects(
                       *cities, Member(key, "city"), "a city", report_, file,
                       [&](const JsonNode& city, const std::string& cityKey) {
                           if (const std::string* name = RequiredText(city, "cityname", file, cityKey)) {
                               if (!cityNames.insert(*name).second) {
                                   report_.Add(file, Member(cityKey, "cityname"), "repeats " + *name);
                               }
                               if (EndsWith(*name, "市")) {
                                   report_.Add(file, Member(cityKey, "cityname"), "is written without the suffix 市");
                               }
                           }
                           // A missing or empty id gives null and is already reported, so the
                           // digit test is left for texts such as 12a4.
                           if (const std::string* id = RequiredText(city, "id", file, cityKey); id && !AllDigits(*id)) {
                               report_.Add(file, Member(cityKey, "id"), "'" + *id + "' is no numeric city code");
                           }
                       });
               });
}

void PlatformAssetChecker::CheckAdProviderConfig(const JsonNode& root, const std::string& file) {
    // An absent defaultProvider reads as the built-in network.
    if (const auto found = root.find("defaultProvider"); found != root.end()) {
        CheckProvider(*found, file, "defaultProvider");
    }
    // The default unit is required, unlike the country list below, whose absence is no problem.
    const auto defaults = root.find("DefaultAdUnit");
    if (defaults == root.end() || !defaults->is_object()) {
        report_.Add(file, "DefaultAdUnit", "the default unit is missing");
    } else {
        CheckAdUnits(*defaults, file, "DefaultAdUnit");
    }
    const auto countries = root.find("countryAdUnits");
    if (countries == root.end()) return;
    if (!countries->is_array()) {
        report_.Add(file, "countryAdUnits", "is a JSON list");
        return;
    }
    std::set<std::string> codes;
    ForObjects(*countries, "countryAdUnits", "a country unit", report_, file,
               [&](const JsonNode& country, const std::string& key) {
                   // The chain takes the first unit of a country code.
                   if (const std::string* code = RequiredText(country, "CountryCode", file, key);
                       code && !codes.insert(*code).second) {
                       report_.Add(file, Member(key, "CountryCode"), "repeats " + *code);
                   }
                   CheckAdUnits(country, file, key);
               });
}

void PlatformAssetChecker::CheckAdUnits(const JsonNode& unit, const std::string& file, const std::string& key) {
    const JsonNode* units = RequiredList(unit, "AdUnits", file, key);
    if (!units) return;
    // Collects the enumerator names met in this one list, so a type given once by name and once by
    // number counts as a second unit.
    std::set<std::string> types;
    ForObjects(*units, Member(key, "AdUnits"), "an advertisement unit", report_, file,
               [&](const JsonNode& adUnit, const std::string& unitKey) {
                   const auto adsType = adUnit.find("adsType");
                   const std::string type = adsType == adUnit.end() ? std::string() : AdsTypeName(*adsType);
                   if (type.empty() || type == "None") {
                       report_.Add(file, Member(unitKey, "adsType"), "names no advertisement type");
                   } else if (!types.insert(type).second) {
                       report_.Add(file, Member(unitKey, "adsType"), "a second unit for " + type);
                   }
                   // A bad type does not end the visit; the entry's providers are checked as well.
                   const JsonNode* providers = RequiredList(adUnit, "providerList", file, unitKey);
                   if (!providers) return;
                   // Providers are plain names or numbers, not objects, so ForObjects does not fit
                   // here.
                   for (size_t j = 0; j < providers->size(); ++j) {
                       CheckProvider((*providers)[j], file, At(Member(unitKey, "providerList"), j));
                   }
               });
    // Reached only with a non-empty list; a missing or empty one has returned above with its own
    // problem.
    if (!types.contains("RewardedVideo")) report_.Add(file, Member(key, "AdUnits"), "no unit for RewardedVideo");
}

// Turns the value into a known item's name, then compares that with the built-in one. The number 1
// is position 1, AdNetwork, and passes; 0 becomes AltNetworkA and is reported as not built in; 3
// lies past the end and is no network at all. Names have to match in upper and lower case.
void PlatformAssetChecker::CheckProvider(const JsonNode& value, const std::string& file, const std::string& key) {
    std::string_view name;
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        for (std::string_view item : kProviderItems) {
            if (item == text) name = item;
        }
    } else if (value.is_number_integer()) {
        const int64_t number = value.get<int64_t>();
        // Both bounds are tested before the number is used as an index, since the file may hold
        // any integer.
        if (number >= 0 && number < static_cast<int64_t>(std::size(kProviderItems))) name = kProviderItems[number];
    }
    if (name.empty()) {
        report_.Add(file, key, value.dump() + " is no advertisement network");
    } else if (name != kBuiltInProvider) {
        report_.Add(file, key, std::string(name) + " is not built in; only " + std::string(kBuiltInProvider) + " is");
    }
}

const std::string* PlatformAssetChecker::RequiredText(const JsonNode& owner, const char* member,
                                                      const std::string& file, const std::string& key) {
    // The owner is an object in each call, as Read, ForObjects and the test on DefaultAdUnit let
    // nothing else through.
    const auto found = owner.find(member);
    if (found == owner.end() || !found->is_string()) {
        report_.Add(file, Member(key, member), "text member missing");
        return nullptr;
    }
    const std::string& text = found->get_ref<const std::string&>();
    if (text.empty()) {
        report_.Add(file, Member(key, member), "is empty");
        return nullptr;
    }
    return &text;
}

const JsonNode* PlatformAssetChecker::RequiredList(const JsonNode& owner, const char* member, const std::string& file,
                                                   const std::string& key) {
    const auto found = owner.find(member);
    if (found == owner.end() || !found->is_array()) {
        report_.Add(file, Member(key, member), "list missing");
        return nullptr;
    }
    if (found->empty()) {
        report_.Add(file, Member(key, member), "the list is empty");
        return nullptr;
    }
    return &*found;
}

}  // namespace Vantor::Quillan
