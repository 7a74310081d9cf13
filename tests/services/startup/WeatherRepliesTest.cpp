#include "services/startup/WeatherReplies.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

using Vantor::Quillan::WeatherReplies;

// The reply of the weather service for Hangzhou.
std::string WeatherReply() {
    std::ifstream in(QUILLAN_FIXTURES_DIR "/Weather/WeatherReply.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WeatherRepliesTest, TheFirstAddressOfThePatternIsFound) {
    struct Case {
        const char* text;
        std::optional<std::string> found;
    };
    const Case cases[] = {
        {"203.0.113.7", "203.0.113.7"},
        {"Your address: 8.8.4.4\n", "8.8.4.4"},
        {"192.168.1.100", "192.168.1.100"},
        {"10.0.0.10", "10.0.0.10"},
        {"255.255.255.254", "255.255.255.254"},
        {"a1.2.3.4b", "1.2.3.4"},
        {"1.2.3.4.5", "1.2.3.4"},
        {"1.2.3.456", "1.2.3.45"},       // the last number takes the longest alternative that fits
        {"256.1.1.1", "56.1.1.1"},       // 256 is no number of the pattern; 56 is
        {"01.2.3.4", "1.2.3.4"},         // nor is a leading 0
        {"999.999.999.999", std::nullopt},  // only the first number may start inside a group of digits
        {"0.0.0.1", "0.0.0.1"},
        {"first 1.2.3 then 4.3.2.1", "4.3.2.1"},
        {"1.2.3.0", std::nullopt},       // the last number is never 0
        {"1.2.3", std::nullopt},
        {"1..2.3.4", std::nullopt},
        {"no address here", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(WeatherReplies::FindIpv4(c.text), c.found) << '"' << c.text << '"';
}

TEST(WeatherRepliesTest, ThePlaceIsSplitAtItsProvinceCountingCharactersNotBytes) {
    struct Case {
        const char* country;
        std::optional<WeatherReplies::Place> place;
    };
    const Case cases[] = {
        {"浙江省杭州市", WeatherReplies::Place{"浙江", "杭州"}},
        {"浙江省杭州市市辖区", WeatherReplies::Place{"浙江", "杭州辖区"}},
        {"浙江省杭州市省", WeatherReplies::Place{"浙江", "杭州"}},   // up to a further 省
        {"浙江省杭州", WeatherReplies::Place{"", "浙江省杭州"}},      // five characters, fifteen bytes
        {"杭州市", WeatherReplies::Place{"", "杭州市"}},
        {"", WeatherReplies::Place{"", ""}},
        {"省省省省省省", WeatherReplies::Place{"", ""}},
        {"广西壮族自治区南宁市", std::nullopt},                       // no 省
        {"Hangzhou", std::nullopt},
        {"\xff\xff\xff\xff\xff\xff", std::nullopt},                 // six bytes that are no characters
        {"\xe7\x9c", WeatherReplies::Place{"", "\xe7\x9c"}},        // half a 省
    };
    for (const Case& c : cases) {
        const auto place = WeatherReplies::SplitPlace(c.country);
        ASSERT_EQ(place.has_value(), c.place.has_value()) << c.country;
        if (!place) continue;
        EXPECT_EQ(place->province, c.place->province) << c.country;
        EXPECT_EQ(place->city, c.place->city) << c.country;
    }
}

TEST(WeatherRepliesTest, OnlyAnObjectWithACountryTextNamesAPlace) {
    struct Case {
        const char* reply;
        std::optional<std::string> country;
    };
    const Case cases[] = {
        {R"({"country": "浙江省杭州市", "area": "电信"})", "浙江省杭州市"},
        {R"({"country": ""})", ""},
        {R"({"city": "杭州"})", std::nullopt},
        {R"({"country": null})", std::nullopt},
        {R"({"country": 7})", std::nullopt},
        {R"(["浙江省杭州市"])", std::nullopt},
        {R"({"country": "浙江)", std::nullopt},
        {"<html>busy</html>", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(WeatherReplies::ReadCountry(c.reply), c.country) << c.reply;
}

TEST(WeatherRepliesTest, TodaysWeatherIsTheFirstForecastDay) {
    const auto weather = WeatherReplies::ReadWeather(WeatherReply());
    ASSERT_TRUE(weather);
    EXPECT_EQ(weather->type, "晴");
    EXPECT_EQ(weather->notice, "愿你拥有明媚的心情");

    for (const char* reply : {R"({"status": 200, "data": {"forecast": []}})", R"({"status": 200, "data": null})",
                              R"({"status": 200})", R"({"data": {"forecast": [null]}})", R"({"status": "ok"})",
                              R"({"data": {"forecast": {"type": "晴"}}})", "[1, 2", "", "null"}) {
        EXPECT_FALSE(WeatherReplies::ReadWeather(reply)) << reply;
    }
}

}  // namespace
