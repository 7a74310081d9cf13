// The replies of the start-up's weather lookup, which come from web services: each input is read
// as each of the three, the address echo (the first IPv4 address in it), the address lookup (its
// country, then split into province and city) and the weather (the first forecast day), and the
// raw text is split as a place too, so text that is no UTF-8 reaches the split.

#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "services/startup/WeatherReplies.h"
#include "tests/fuzz/FuzzHarness.h"

using Vantor::Quillan::WeatherReplies;

namespace {

void Split(std::string_view place) {
    const auto split = WeatherReplies::SplitPlace(place);
    if (split) fuzz::Check(split->province.size() + split->city.size() <= place.size(), "a split adds nothing");
}

}  // namespace

namespace fuzz {

void WriteSeeds(SeedWriter& seeds) {
    seeds.Add("echo", "Your address: 203.0.113.7\n");
    seeds.Add("address", R"({"country": "浙江省杭州市", "area": "电信"})");
    seeds.Add("place", "浙江省杭州市市辖区");
    std::ifstream in(QUILLAN_FIXTURES_DIR "/Weather/WeatherReply.json");
    std::ostringstream weather;
    weather << in.rdbuf();
    fuzz::Check(!weather.str().empty(), "the weather reply fixture reads");
    seeds.Add("weather", weather.str());
}

void FuzzOne(std::span<const std::uint8_t> input) {
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    if (const auto address = WeatherReplies::FindIpv4(text)) {
        Check(text.find(*address) != std::string_view::npos, "the address is in the text");
        Check(WeatherReplies::FindIpv4(*address) == address, "the address found is an address");
    }
    if (const auto country = WeatherReplies::ReadCountry(text)) Split(*country);
    Split(text);
    WeatherReplies::ReadWeather(text);
    Reached();
}

}  // namespace fuzz
