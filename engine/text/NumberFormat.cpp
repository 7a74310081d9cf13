#include "engine/text/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/text/Culture.h"

namespace engine {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

// The number as written: 0.d1 d2 ... dn x 10^point, without trailing zeros; zero has no digits.
struct Digits {
    char digit[40];
    int count = 0;
    int point = 0;
    bool negative = false;

    bool IsZero() const { return count == 0; }
    // Digit at a position counted from the first significant one; zeros outside.
    char At(int index) const { return index >= 0 && index < count ? digit[index] : '0'; }

    void StripTrailingZeros() {
        while (count > 0 && digit[count - 1] == '0') --count;
        if (count == 0) point = 0;
    }

    // Keeps the first `keep` digits, rounding half away from zero.
    void RoundAt(int keep) {
        if (keep >= count) return;
        if (keep < 0) {
            count = point = 0;
            return;
        }
        const bool up = digit[keep] >= '5';
        count = keep;
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digit[i] == '9') --i;
            if (i < 0) {
                digit[0] = '1';
                count = 1;
                ++point;
            } else {
                ++digit[i];
                count = i + 1;
            }
        }
        StripTrailingZeros();
    }
};

// What a FormatArg number is, before it is written.
struct Number {
    bool integer = true;
    bool negative = false;
    uint64_t magnitude = 0;  // integers
    int bits = 64;           // integers
    double value = 0;        // floating
    bool single = false;     // floating

    int TypeDigits() const { return single ? FloatDigits : DoubleDigits; }
};

Digits FromInteger(uint64_t magnitude, bool negative) {
    Digits d;
    d.negative = negative;
    if (magnitude == 0) return d;
    const auto result = std::to_chars(d.digit, d.digit + sizeof d.digit, magnitude);
    d.count = d.point = static_cast<int>(result.ptr - d.digit);
    d.StripTrailingZeros();
    return d;
}

// value must be finite; significant is 1..17.
Digits FromFloating(double value, int significant) {
    Digits d;
    d.negative = std::signbit(value);
    char text[48];
    const auto result =
        std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, significant - 1);
    const char* p = text;
    const char* end = result.ptr;
    d.digit[d.count++] = *p++;
    if (*p == '.')
        for (++p; *p != 'e'; ++p) d.digit[d.count++] = *p;
    int exponent = 0;
    ++p;  // 'e'
    const bool negativeExponent = *p == '-';
    std::from_chars(p + 1, end, exponent);
    d.point = (negativeExponent ? -exponent : exponent) + 1;
    d.StripTrailingZeros();
    return d;
}

Digits ToDigits(const Number& number, int significant) {
    return number.integer ? FromInteger(number.magnitude, number.negative) : FromFloating(number.value, significant);
}

void AppendSign(std::string& out, const Digits& d, const Culture& culture) {
    if (d.negative && !d.IsZero()) out.append(culture.negativeSign);
}

void AppendIntegerPart(std::string& out, const Digits& d, bool group, const Culture& culture) {
    if (d.point <= 0) {
        out.push_back('0');
        return;
    }
    for (int i = 0; i < d.point; ++i) {
        if (group && i > 0 && culture.groupSize > 0 && (d.point - i) % culture.groupSize == 0)
            out.append(culture.groupSeparator);
        out.push_back(d.At(i));
    }
}

void AppendFraction(std::string& out, const Digits& d, int decimals, const Culture& culture) {
    if (decimals <= 0) return;
    out.append(culture.decimalSeparator);
    for (int j = 0; j < decimals; ++j) out.push_back(d.At(d.point + j));
}

void AppendFixed(std::string& out, Digits d, int decimals, bool group, const Culture& culture) {
    d.RoundAt(d.point + decimals);
    AppendSign(out, d, culture);
    AppendIntegerPart(out, d, group, culture);
    AppendFraction(out, d, decimals, culture);
}

// Fixed when the exponent lies in (-5, precision), else d.ddddE+xx.
void AppendGeneral(std::string& out, const Digits& d, int precision, bool lower, const Culture& culture) {
    AppendSign(out, d, culture);
    if (d.IsZero()) {
        out.push_back('0');
        return;
    }
    const int exponent = d.point - 1;
    if (exponent > -5 && exponent < precision) {
        AppendIntegerPart(out, d, false, culture);
        AppendFraction(out, d, d.count - d.point, culture);
        return;
    }
    out.push_back(d.digit[0]);
    if (d.count > 1) {
        out.append(culture.decimalSeparator);
        out.append(d.digit + 1, static_cast<size_t>(d.count - 1));
    }
    out.push_back(lower ? 'e' : 'E');
    out.push_back(exponent < 0 ? '-' : '+');
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out.push_back('0');
    char text[8];
    out.append(text, std::to_chars(text, text + sizeof text, magnitude).ptr);
}

void AppendDefault(std::string& out, const Number& number, const Culture& culture) {
    if (number.integer) {
        AppendGeneral(out, FromInteger(number.magnitude, number.negative), 64, false, culture);
    } else {
        AppendGeneral(out, FromFloating(number.value, number.TypeDigits()), number.TypeDigits(), false, culture);
    }
}

void AppendPadded(std::string& out, const char* digits, size_t length, int minimum) {
    if (minimum > static_cast<int>(length)) out.append(static_cast<size_t>(minimum) - length, '0');
    out.append(digits, length);
}

struct Standard {
    char letter;
    int precision;  // -1 when not given
};

// A letter and at most two digits; anything else is a custom format.
std::optional<Standard> ReadStandard(std::string_view spec) {
    if (spec.empty()) return Standard{'G', -1};
    const char letter = spec[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) || spec.size() > 3)
        return std::nullopt;
    int precision = spec.size() > 1 ? 0 : -1;
    for (const char c : spec.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        precision = precision * 10 + (c - '0');
    }
    return Standard{letter, precision};
}

bool AppendStandard(std::string& out, const Number& number, Standard standard, const Culture& culture) {
    const bool lower = standard.letter >= 'a';
    const char letter = lower ? static_cast<char>(standard.letter - 'a' + 'A') : standard.letter;
    switch (letter) {
        case 'D': {
            if (!number.integer) return false;
            char text[24];
            const auto end = std::to_chars(text, text + sizeof text, number.magnitude).ptr;
            if (number.negative) out.append(culture.negativeSign);
            AppendPadded(out, text, static_cast<size_t>(end - text), standard.precision);
            return true;
        }
        case 'X': {
            if (!number.integer) return false;
            uint64_t bitsValue = number.magnitude;
            if (number.negative) {
                bitsValue = ~number.magnitude + 1;
                if (number.bits < 64) bitsValue &= (uint64_t{1} << number.bits) - 1;
            }
            char text[24];
            const auto end = std::to_chars(text, text + sizeof text, bitsValue, 16).ptr;
            if (!lower)
                for (char* c = text; c != end; ++c)
                    if (*c >= 'a') *c = static_cast<char>(*c - 'a' + 'A');
            AppendPadded(out, text, static_cast<size_t>(end - text), standard.precision);
            return true;
        }
        case 'F':
        case 'N':
            AppendFixed(out, ToDigits(number, number.TypeDigits()), standard.precision < 0 ? 2 : standard.precision,
                        letter == 'N', culture);
            return true;
        case 'G': {
            if (standard.precision <= 0) {
                AppendDefault(out, number, culture);
                return true;
            }
            // Beyond the type's own digits, take as many as asked for (up to what round-trips).
            const int maxDigits = number.single ? 9 : 17;
            const int significant = standard.precision <= number.TypeDigits() ? number.TypeDigits()
                                    : standard.precision < maxDigits     ? standard.precision
                                                                         : maxDigits;
            Digits d = ToDigits(number, significant);
            d.RoundAt(standard.precision);
            AppendGeneral(out, d, standard.precision, lower, culture);
            return true;
        }
        default: return false;
    }
}

// Calls literal(text) for quoted or escaped text and symbol(c) for every other character.
template <class Literal, class Symbol>
void WalkCustom(std::string_view format, Literal literal, Symbol symbol) {
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos) close = format.size();
            literal(format.substr(i + 1, close - i - 1));
            i = close;
        } else if (c == '\\') {
            if (i + 1 < format.size()) literal(format.substr(++i, 1));
        } else {
            symbol(c);
        }
    }
}

struct CustomLayout {
    int integerPlaceholders = 0;
    int minimumIntegerDigits = 0;
    int fractionPlaceholders = 0;
    int minimumFractionDigits = 0;
    bool group = false;
};

CustomLayout ReadCustom(std::string_view format) {
    CustomLayout layout;
    int firstZero = -1;
    bool afterPoint = false;
    bool comma = false;
    WalkCustom(
        format, [](std::string_view) {},
        [&](char c) {
            if (c == '0' || c == '#') {
                if (afterPoint) {
                    ++layout.fractionPlaceholders;
                    if (c == '0') layout.minimumFractionDigits = layout.fractionPlaceholders;
                    return;
                }
                if (comma && layout.integerPlaceholders > 0) layout.group = true;
                comma = false;
                if (c == '0' && firstZero < 0) firstZero = layout.integerPlaceholders;
                ++layout.integerPlaceholders;
            } else if (c == '.') {
                afterPoint = true;
            } else if (c == ',' && !afterPoint) {
                comma = true;
            }
        });
    if (firstZero >= 0) layout.minimumIntegerDigits = layout.integerPlaceholders - firstZero;
    return layout;
}

void AppendCustom(std::string& out, const Number& number, std::string_view format, const Culture& culture) {
    const CustomLayout layout = ReadCustom(format);
    Digits d = ToDigits(number, number.TypeDigits());
    d.RoundAt(d.point + layout.fractionPlaceholders);

    // The integer digits, padded on the left with zeros to the minimum; digits beyond the
    // placeholders all go to the first one.
    const int significantInteger = d.point > 0 ? d.point : 0;
    const int integerDigits =
        significantInteger > layout.minimumIntegerDigits ? significantInteger : layout.minimumIntegerDigits;
    const int leadingZeros = integerDigits - significantInteger;
    const auto integerDigit = [&](int i) { return i < leadingZeros ? '0' : d.At(i - leadingZeros); };
    int fractionDigits = d.count - d.point;
    if (fractionDigits < layout.minimumFractionDigits) fractionDigits = layout.minimumFractionDigits;
    if (fractionDigits > layout.fractionPlaceholders) fractionDigits = layout.fractionPlaceholders;

    int written = 0;  // integer digits written so far
    const auto writeIntegerDigitsUpTo = [&](int last) {
        for (; written <= last; ++written) {
            out.push_back(integerDigit(written));
            const int remaining = integerDigits - 1 - written;
            if (layout.group && remaining > 0 && culture.groupSize > 0 && remaining % culture.groupSize == 0)
                out.append(culture.groupSeparator);
        }
    };

    AppendSign(out, d, culture);
    int integerPlaceholder = 0;
    int fractionPlaceholder = 0;
    bool afterPoint = false;
    WalkCustom(
        format, [&](std::string_view text) { out.append(text); },
        [&](char c) {
            if ((c == '0' || c == '#') && !afterPoint) {
                writeIntegerDigitsUpTo(integerDigits - layout.integerPlaceholders + integerPlaceholder++);
            } else if (c == '0' || c == '#') {
                if (fractionPlaceholder < fractionDigits) out.push_back(d.At(d.point + fractionPlaceholder));
                ++fractionPlaceholder;
            } else if (c == '.' && !afterPoint) {
                afterPoint = true;
                if (layout.integerPlaceholders == 0) writeIntegerDigitsUpTo(integerDigits - 1);
                if (fractionDigits > 0) out.append(culture.decimalSeparator);
            } else if (c != ',' && c != '.') {
                out.push_back(c);
            }
        });
}

bool Append(std::string& out, const Number& number, std::string_view spec, const Culture& culture) {
    if (!number.integer && !std::isfinite(number.value)) {
        out.append(std::isnan(number.value)   ? culture.nanSymbol
                   : number.value > 0 ? culture.positiveInfinity
                                      : culture.negativeInfinity);
        return true;
    }
    if (const std::optional<Standard> standard = ReadStandard(spec)) {
        if (AppendStandard(out, number, *standard, culture)) return true;
        AppendDefault(out, number, culture);
        return false;
    }
    AppendCustom(out, number, spec, culture);
    return true;
}

}  // namespace

bool NumberFormat::AppendSigned(std::string& out, int64_t value, int bits, std::string_view spec,
                                const Culture& culture) {
    Number number;
    number.negative = value < 0;
    // Negating as unsigned keeps INT64_MIN exact.
    number.magnitude = number.negative ? ~static_cast<uint64_t>(value) + 1 : static_cast<uint64_t>(value);
    number.bits = bits;
    return Append(out, number, spec, culture);
}

bool NumberFormat::AppendUnsigned(std::string& out, uint64_t value, std::string_view spec, const Culture& culture) {
    Number number;
    number.magnitude = value;
    return Append(out, number, spec, culture);
}

bool NumberFormat::AppendFloating(std::string& out, double value, bool single, std::string_view spec,
                                  const Culture& culture) {
    Number number;
    number.integer = false;
    number.value = value;
    number.single = single;
    return Append(out, number, spec, culture);
}

}  // namespace engine
