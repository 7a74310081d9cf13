#pragma once
// The levelled logging interface services and managers log through. Formats are composite formats
// (engine/text/Format.h) filled with the arguments that follow:
//
//     logger.Error("Invalid currency type {0}", type);
//
// Each call first asks IsEnabled, so a call below the threshold formats and allocates nothing.

#include <cstdint>
#include <exception>
#include <span>
#include <string_view>

#include "engine/text/FormatArg.h"

namespace Vantor {

enum class LogLevel : int32_t { Trace = 0, Debug = 1, Info = 2, Warn = 3, Error = 4, Fatal = 5 };

// "Trace", "Debug", ...: the member's name.
const char* ToString(LogLevel level);

class ILogger {
public:
    template <engine::FormatArgument... Args>
    void Trace(std::string_view format, const Args&... args) const { Log(LogLevel::Trace, format, args...); }
    template <engine::FormatArgument... Args>
    void Info(std::string_view format, const Args&... args) const { Log(LogLevel::Info, format, args...); }
    template <engine::FormatArgument... Args>
    void Debug(std::string_view format, const Args&... args) const { Log(LogLevel::Debug, format, args...); }
    template <engine::FormatArgument... Args>
    void Warn(std::string_view format, const Args&... args) const { Log(LogLevel::Warn, format, args...); }
    template <engine::FormatArgument... Args>
    void Error(std::string_view format, const Args&... args) const { Log(LogLevel::Error, format, args...); }
    template <engine::FormatArgument... Args>
    void Fatal(std::string_view format, const Args&... args) const { Log(LogLevel::Fatal, format, args...); }

    virtual void Error(const std::exception& ex) const = 0;
    virtual void Fatal(const std::exception& ex) const = 0;

    // Whether a line of this level would be written; lets a caller skip costly arguments.
    virtual bool IsEnabled(LogLevel level) const = 0;

protected:
    // Not deleted through the interface, so that a logger can be a constexpr static.
    ~ILogger() = default;
    // Called only once IsEnabled(level) said yes.
    virtual void Write(LogLevel level, std::string_view format, std::span<const engine::FormatArg> args) const = 0;

private:
    template <engine::FormatArgument... Args>
    void Log(LogLevel level, std::string_view format, const Args&... args) const {
        if (!IsEnabled(level)) return;
        if constexpr (sizeof...(Args) == 0) {
            Write(level, format, {});
        } else {
            const engine::FormatArg list[] = {engine::MakeFormatArg(args)...};
            Write(level, format, list);
        }
    }
};

}  // namespace Vantor
