#pragma once
// The logger each class that logs holds once, made with the class's full dotted name:
//
//     class LocalServerService {
//         static constexpr Vantor::EngineLogger logger{"Vantor.Quillan.LocalServerService"};
//     };
//
// A written line is "<level>|<type name>|<text>", the text being the caller's format filled with
// its arguments, and goes to the engine's log: Trace, Debug and Info as messages, Warn as a
// warning, Error and Fatal as errors. The exception forms write the exception's text as an
// exception entry without the prefix.
//
// Two class-wide settings decide what is written: the lowest level (Error by default, so Trace to
// Warn are dropped at the level check) and a type filter (empty by default; otherwise only
// loggers whose type name contains it, case-sensitive, write anything).
//
// A format with a stray brace (say a caller passed outside text such as JSON as the format) is not
// formatted: its raw text is written unchanged, without the arguments, so nothing of it is lost.

#include <string>
#include <string_view>

#include "framework/log/ILogger.h"

namespace Vantor {

class EngineLogger final : public ILogger {
public:
    using LogLevel = Vantor::LogLevel;

    // typeName must outlive the logger; a string literal does.
    constexpr explicit EngineLogger(std::string_view typeName) : typeName_(typeName) {}

    std::string_view TypeName() const { return typeName_; }

    static LogLevel GetLogLevel();
    static void SetLogLevel(LogLevel level);
    static std::string GetTypeFilter();
    static void SetTypeFilter(std::string filter);

    using ILogger::Error;
    using ILogger::Fatal;
    void Error(const std::exception& ex) const override;
    void Fatal(const std::exception& ex) const override;

    bool IsEnabled(LogLevel level) const override;

protected:
    void Write(LogLevel level, std::string_view format, std::span<const engine::FormatArg> args) const override;

private:
    void WriteException(LogLevel level, const std::exception& ex) const;

    std::string_view typeName_;
};

}  // namespace Vantor
