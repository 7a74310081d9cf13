#include "engine/text/Format.h"

#include <optional>

#include "engine/log/Log.h"

namespace engine {
namespace {

// .NET-style limits: larger numbers make the placeholder malformed rather than huge.
constexpr int MaxIndex = 1'000'000;
constexpr int MaxWidth = 1'000'000;

struct Placeholder {
    size_t end;  // one past the closing brace
    int index;
    int alignment;
    std::string_view spec;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads "{index[,alignment][:spec]}" starting at the opening brace; nullopt when malformed.
std::optional<Placeholder> ReadPlaceholder(std::string_view format, size_t start) {
    size_t pos = start + 1;
    const auto skipSpaces = [&] {
        while (pos < format.size() && format[pos] == ' ') ++pos;
    };
    const auto number = [&](int limit, int& value) {
        const size_t first = pos;
        value = 0;
        while (pos < format.size() && IsDigit(format[pos])) {
            value = value * 10 + (format[pos++] - '0');
            if (value >= limit) return false;
        }
        return pos > first;
    };
    Placeholder result{0, 0, 0, {}};
    if (!number(MaxIndex, result.index)) return std::nullopt;
    skipSpaces();
    if (pos < format.size() && format[pos] == ',') {
        ++pos;
        skipSpaces();
        const bool left = pos < format.size() && format[pos] == '-';
        if (left) ++pos;
        if (!number(MaxWidth, result.alignment)) return std::nullopt;
        if (left) result.alignment = -result.alignment;
        skipSpaces();
    }
    if (pos < format.size() && format[pos] == ':') {
        const size_t specStart = ++pos;
        while (pos < format.size() && format[pos] != '}' && format[pos] != '{') ++pos;
        result.spec = format.substr(specStart, pos - specStart);
    }
    if (pos >= format.size() || format[pos] != '}') return std::nullopt;
    result.end = pos + 1;
    return result;
}

// Characters, not bytes, so that CJK text lines up.
size_t CountCharacters(std::string_view text) {
    size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

void AppendAligned(std::string& out, const FormatArg& arg, const Placeholder& placeholder, const Culture& culture,
                   bool& understood) {
    const size_t start = out.size();
    understood = arg.AppendTo(out, placeholder.spec, culture);
    const size_t width = static_cast<size_t>(placeholder.alignment < 0 ? -placeholder.alignment : placeholder.alignment);
    const size_t length = CountCharacters(std::string_view(out).substr(start));
    if (length >= width) return;
    if (placeholder.alignment > 0)
        out.insert(start, width - length, ' ');
    else
        out.append(width - length, ' ');
}

void Warn(std::string_view format, std::string_view problem) {
    std::string line = "Format: ";
    line.append(problem).append(" in \"").append(format).append("\"");
    Log::Warning(line);
}

}  // namespace

void AppendFormat(std::string& out, const Culture& culture, std::string_view format, std::span<const FormatArg> args) {
    std::string_view problem;  // the first one met; logged once at the end
    size_t pos = 0;
    while (pos < format.size()) {
        const size_t brace = format.find_first_of("{}", pos);
        if (brace == std::string_view::npos) {
            out.append(format.substr(pos));
            break;
        }
        out.append(format.substr(pos, brace - pos));
        const bool doubled = brace + 1 < format.size() && format[brace + 1] == format[brace];
        if (doubled) {
            out.push_back(format[brace]);
            pos = brace + 2;
            continue;
        }
        const std::optional<Placeholder> placeholder =
            format[brace] == '{' ? ReadPlaceholder(format, brace) : std::nullopt;
        if (!placeholder) {
            out.push_back(format[brace]);
            pos = brace + 1;
            if (problem.empty()) problem = "stray brace";
            continue;
        }
        if (static_cast<size_t>(placeholder->index) >= args.size()) {
            out.append(format.substr(brace, placeholder->end - brace));
            if (problem.empty()) problem = "missing argument";
        } else {
            bool understood = true;
            AppendAligned(out, args[static_cast<size_t>(placeholder->index)], *placeholder, culture, understood);
            if (!understood && problem.empty()) problem = "unknown format specifier";
        }
        pos = placeholder->end;
    }
    if (!problem.empty()) Warn(format, problem);
}

bool IsWellFormedFormat(std::string_view format) {
    size_t pos = 0;
    while ((pos = format.find_first_of("{}", pos)) != std::string_view::npos) {
        if (pos + 1 < format.size() && format[pos + 1] == format[pos]) {
            pos += 2;
            continue;
        }
        if (format[pos] == '}') return false;
        const std::optional<Placeholder> placeholder = ReadPlaceholder(format, pos);
        if (!placeholder) return false;
        pos = placeholder->end;
    }
    return true;
}

}  // namespace engine
