#pragma once
// PlatformAssetChecker: the two engine data assets that the start-up weather lookup and the
// advertisement chain read, checked as JSON against the records those readers fill:
// - "CityWeather/CityCode": `cityinformation`, provinces (`province`, named without the suffix 省)
//   with their `city` lists (`cityname` without the suffix 市, `id` the weather service's numeric
//   city code).
// - "Advertisement/AdProviderConfig": `defaultProvider`, `DefaultAdUnit` and `countryAdUnits`;
//   every unit list has at most one unit per advertisement type and one for rewarded videos (a
//   country's units replace the defaults as a whole), and names only the network that is built in.
// A missing member, a value of the wrong kind and a repeated name are problems; members the
// readers do not know are ignored, as the readers ignore them.

#include "check/AssetReport.h"
#include "engine/resources/Resources.h"
#include "framework/json/Json.h"

namespace Vantor::Quillan {

class PlatformAssetChecker {
public:
    PlatformAssetChecker(engine::Resources& resources, AssetReport& report) : resources_(resources), report_(report) {}

    void Check();

private:
    void CheckCityCode(const JsonNode& root, const std::string& file);
    void CheckAdProviderConfig(const JsonNode& root, const std::string& file);
    // The parsed asset, or null (reported) when it is missing or is no JSON object.
    JsonNode Read(const std::string& path, std::string& file);
    void CheckAdUnits(const JsonNode& unit, const std::string& file, const std::string& key);
    // A VantorProviderItem by name or number; only the built-in network counts.
    void CheckProvider(const JsonNode& value, const std::string& file, const std::string& key);
    // A text member that must be there and not be empty.
    const std::string* RequiredText(const JsonNode& owner, const char* member, const std::string& file,
                                    const std::string& key);
    const JsonNode* RequiredList(const JsonNode& owner, const char* member, const std::string& file,
                                 const std::string& key);

    engine::Resources& resources_;
    AssetReport& report_;
};

}  // namespace Vantor::Quillan
