#include "services/startup/WeatherReplies.h"

#include <array>
#include <memory>

#include "engine/core/Error.h"
#include "engine/text/Utf8.h"
#include "framework/json/JsonExtension.h"
#include "services/startup/SceneLoadingTask.h"
#include "services/startup/weather/WeatherInfo.h"

namespace Vantor::Quillan {
namespace {

constexpr std::string_view kProvince = "省";
constexpr std::string_view kCity = "市";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The lengths of the alternatives of one number of the pattern that match at text[at], in the
// pattern's order: 25[0-5], 2[0-4]\d, 1\d\d, [1-9]\d, then \d (the first three numbers) or [1-9]
// (the last).
std::array<size_t, 5> NumberLengths(std::string_view text, size_t at, bool last) {
    std::array<size_t, 5> lengths{};
    size_t found = 0;
    const auto has = [&](size_t offset) { return at + offset < text.size(); };
    const auto digit = [&](size_t offset) { return has(offset) && IsDigit(text[at + offset]); };
    if (has(2) && text[at] == '2' && text[at + 1] == '5' && text[at + 2] >= '0' && text[at + 2] <= '5') {
        lengths[found++] = 3;
    }
    if (has(2) && text[at] == '2' && text[at + 1] >= '0' && text[at + 1] <= '4' && digit(2)) lengths[found++] = 3;
    if (has(2) && text[at] == '1' && digit(1) && digit(2)) lengths[found++] = 3;
    if (digit(0) && text[at] != '0' && digit(1)) lengths[found++] = 2;
    if (digit(0) && (!last || text[at] != '0')) lengths[found++] = 1;
    return lengths;
}

// The end of a match of numbers index to 3 starting at text[at], trying the alternatives in the
// pattern's order and backtracking as it would; npos for none.
size_t MatchFrom(std::string_view text, size_t at, int index) {
    const bool last = index == 3;
    for (const size_t length : NumberLengths(text, at, last)) {
        if (length == 0) break;
        const size_t end = at + length;
        if (last) return end;
        if (end < text.size() && text[end] == '.') {
            if (const size_t matched = MatchFrom(text, end + 1, index + 1); matched != std::string_view::npos) {
                return matched;
            }
        }
    }
    return std::string_view::npos;
}

std::string Without(std::string_view text, std::string_view removed) {
    std::string kept;
    for (size_t found = text.find(removed); found != std::string_view::npos; found = text.find(removed)) {
        kept.append(text.substr(0, found));
        text.remove_prefix(found + removed.size());
    }
    kept.append(text);
    return kept;
}

}  // namespace

std::optional<std::string> WeatherReplies::FindIpv4(std::string_view text) {
    for (size_t at = 0; at < text.size(); ++at) {
        if (!IsDigit(text[at])) continue;
        if (const size_t end = MatchFrom(text, at, 0); end != std::string_view::npos) {
            return std::string(text.substr(at, end - at));
        }
    }
    return std::nullopt;
}

std::optional<std::string> WeatherReplies::ReadCountry(std::string_view json) {
    try {
        const auto info = JsonExtension::FromJson<SceneLoadingTask::CityInfo>(json);
        if (info->country) return *info->country;
    } catch (const engine::DecodeError&) {
    }
    return std::nullopt;
}

std::optional<WeatherReplies::Place> WeatherReplies::SplitPlace(std::string_view country) {
    if (engine::Utf8::CountCharacters(country) <= kMaxUnsplitCharacters) return Place{"", std::string(country)};
    const size_t province = country.find(kProvince);
    if (province == std::string_view::npos) return std::nullopt;
    std::string_view city = country.substr(province + kProvince.size());
    city = city.substr(0, city.find(kProvince));
    return Place{std::string(country.substr(0, province)), Without(city, kCity)};
}

std::optional<WeatherReplies::Weather> WeatherReplies::ReadWeather(std::string_view json) {
    std::unique_ptr<WeatherInfo> info;
    try {
        info = JsonExtension::FromJson<WeatherInfo>(json);
    } catch (const engine::DecodeError&) {
        return std::nullopt;
    }
    if (!info->data || info->data->forecast.size() == 0 || !info->data->forecast[0]) return std::nullopt;
    const WeathDetailData& today = *info->data->forecast[0];
    return Weather{today.type, today.notice};
}

}  // namespace Vantor::Quillan
