#pragma once
// WeatherReplies: the readers of the three web services' replies in the weather lookup of the
// start-up, which are outside input: they take any text and either find what they look for or say
// there is none, never throwing.
//
//     FindIpv4("ip: 203.0.113.7")               "203.0.113.7"
//     ReadCountry(R"({"country": "浙江省杭州市"})")  "浙江省杭州市"
//     SplitPlace("浙江省杭州市")                  {"浙江", "杭州"}
//     ReadWeather(reply)                        data.forecast[0]'s type and notice
//
// Lengths are counted in characters (Unicode code points), not bytes.

#include <optional>
#include <string>
#include <string_view>

namespace Vantor::Quillan {

class WeatherReplies {
public:
    WeatherReplies() = delete;

    // A place text of more characters than this is split into its province and city.
    static constexpr size_t kMaxUnsplitCharacters = 5;

    struct Place {
        std::string province;
        std::string city;
    };
    struct Weather {
        std::string type;
        std::string notice;
    };

    // The first dotted IPv4 address in the text: four numbers of 0 to 255 without leading zeros,
    // the last not 0, found as the pattern
    // ((25[0-5]|2[0-4]\d|1\d\d|[1-9]\d|\d)\.){3}(25[0-5]|2[0-4]\d|1\d\d|[1-9]\d|[1-9]) finds it.
    static std::optional<std::string> FindIpv4(std::string_view text);
    // The address lookup's reply: its country text ({"country": ...}); none when the reply is
    // not a JSON object of that form or has no country.
    static std::optional<std::string> ReadCountry(std::string_view json);
    // A place text of at most kMaxUnsplitCharacters is a city as it stands, with no province.
    // A longer one is split at its first 省: the province before it, the city after it (up to a
    // further 省) with every 市 removed; none when it has no 省.
    static std::optional<Place> SplitPlace(std::string_view country);
    // The weather service's reply (WeatherInfo): the first forecast day's weather and tip; none
    // when it does not read or has no forecast.
    static std::optional<Weather> ReadWeather(std::string_view json);
};

}  // namespace Vantor::Quillan
