#include "engine/text/NumberParse.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/text/Culture.h"
#include "engine/text/TextTrim.h"

namespace engine {
namespace {

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (prefix.empty() || !text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The sign and the rest; negative is set for the culture's negative sign.
std::string_view TakeSign(std::string_view text, const Culture& culture, bool& negative) {
    negative = TakePrefix(text, culture.negativeSign);
    if (!negative) TakePrefix(text, "+");
    return text;
}

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The number in the form from_chars reads ("-1234.5e3"), or empty when the text is not one.
std::string Normalised(std::string_view text, const Culture& culture) {
    bool negative = false;
    text = TakeSign(TrimWhiteSpace(text), culture, negative);
    std::string out = negative ? "-" : "";
    bool digits = false;
    bool fraction = false;
    while (!text.empty()) {
        const char c = text.front();
        if (c >= '0' && c <= '9') {
            out.push_back(c);
            digits = true;
            text.remove_prefix(1);
        } else if (!fraction && digits && TakePrefix(text, culture.groupSeparator)) {
            if (text.empty() || text.front() < '0' || text.front() > '9') return {};
        } else if (!fraction && TakePrefix(text, culture.decimalSeparator)) {
            out.push_back('.');
            fraction = true;
        } else if ((c == 'e' || c == 'E') && digits) {
            text.remove_prefix(1);
            bool negativeExponent = false;
            if (!TakePrefix(text, "-")) TakePrefix(text, "+");
            else negativeExponent = true;
            if (!AllDigits(text)) return {};
            out += negativeExponent ? "e-" : "e";
            out += text;
            return out;
        } else {
            return {};
        }
    }
    return digits ? out : std::string();
}

}  // namespace

std::optional<int64_t> NumberParse::Signed(std::string_view text, const Culture& culture) {
    bool negative = false;
    text = TakeSign(TrimWhiteSpace(text), culture, negative);
    if (!AllDigits(text)) return std::nullopt;
    uint64_t magnitude = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), magnitude).ec != std::errc()) return std::nullopt;
    constexpr uint64_t kLimit = static_cast<uint64_t>(INT64_MAX);
    if (magnitude > kLimit + (negative ? 1 : 0)) return std::nullopt;
    if (negative) return magnitude == kLimit + 1 ? INT64_MIN : -static_cast<int64_t>(magnitude);
    return static_cast<int64_t>(magnitude);
}

std::optional<uint64_t> NumberParse::Unsigned(std::string_view text, const Culture& culture) {
    bool negative = false;
    text = TakeSign(TrimWhiteSpace(text), culture, negative);
    if (!AllDigits(text)) return std::nullopt;
    uint64_t number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) return std::nullopt;
    if (negative && number != 0) return std::nullopt;
    return number;
}

std::optional<double> NumberParse::Floating(std::string_view text, const Culture& culture) {
    const std::string_view trimmed = TrimWhiteSpace(text);
    if (trimmed == culture.nanSymbol) return std::nan("");
    if (trimmed == culture.positiveInfinity) return HUGE_VAL;
    if (trimmed == culture.negativeInfinity) return -HUGE_VAL;
    const std::string number = Normalised(trimmed, culture);
    if (number.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

}  // namespace engine
