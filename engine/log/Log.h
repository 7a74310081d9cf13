#pragma once
// The engine's log: every line the game writes ends here. One process-wide sink, stderr by default,
// optionally mirrored to a file; tests install a capturing sink. Lines below the lowest severity
// are dropped here, before the sink and the file: every line passes unless the program sets it
// (the quillan executable shows errors only unless --verbose). Safe to call from any thread (the
// save writer logs from its own).

#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class LogSeverity { Message, Warning, Error, Exception };

const char* ToString(LogSeverity severity);

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogSeverity severity, std::string_view text) = 0;
};

class Log {
public:
    static void Write(LogSeverity severity, std::string_view text);
    static void Message(std::string_view text) { Write(LogSeverity::Message, text); }
    static void Warning(std::string_view text) { Write(LogSeverity::Warning, text); }
    static void Error(std::string_view text) { Write(LogSeverity::Error, text); }

    // Message (every line) until set.
    static LogSeverity LowestSeverity();
    static void SetLowestSeverity(LogSeverity severity);

    // Replaces the sink; nullptr restores the stderr sink. Returns the previous one.
    static std::shared_ptr<ILogSink> SetSink(std::shared_ptr<ILogSink> sink);
    // Mirrors every line to a file as well (appending); an empty path stops mirroring.
    // Returns false when the file cannot be opened.
    static bool SetFile(const std::string& path);
};

}  // namespace engine
