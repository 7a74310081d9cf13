#pragma once
// The composite formatter: the one way text is built from a pattern in this codebase (log lines,
// binders, screens). A pattern holds text and placeholders
//
//     {index[,alignment][:format]}
//
// index picks the argument (0-based); alignment pads the text to that many characters, on the
// left when positive ("{0,5}"), on the right when negative ("{0,-5}"); format is handed to the
// argument: numbers take "D2", "X8", "N0", "F2", "G", custom "00" / "#,##0.00"; DateTime takes
// "d", "G", "o", custom "yyyy-MM-dd HH:mm:ss"; TimeSpan "c", "g", custom "hh\\:mm\\:ss".
// "{{" and "}}" write one brace.
//
// Formatting never throws. A placeholder whose argument is missing is written as it stands; a
// stray or malformed brace is written as text; a format the argument does not understand writes
// its default form. Any of these logs one warning per call. The invariant culture applies unless
// a culture is given.

#include <span>
#include <string>
#include <string_view>

#include "engine/text/Culture.h"
#include "engine/text/FormatArg.h"

namespace engine {

// Appends to out; the form every other one ends in.
void AppendFormat(std::string& out, const Culture& culture, std::string_view format, std::span<const FormatArg> args);

template <FormatArgument... Args>
void AppendFormat(std::string& out, const Culture& culture, std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        AppendFormat(out, culture, format, std::span<const FormatArg>());
    } else {
        const FormatArg list[] = {MakeFormatArg(args)...};
        AppendFormat(out, culture, format, std::span<const FormatArg>(list));
    }
}

template <FormatArgument... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... args) {
    std::string out;
    AppendFormat(out, culture, format, args...);
    return out;
}

template <FormatArgument... Args>
std::string Format(std::string_view format, const Args&... args) {
    return Format(Culture::Invariant(), format, args...);
}

// True when every brace in format is doubled or belongs to a placeholder, so that formatting it
// changes only its placeholders and escapes. Text that came from outside (a server reply, a file)
// used as a format fails this when it holds a stray brace.
bool IsWellFormedFormat(std::string_view format);

}  // namespace engine
