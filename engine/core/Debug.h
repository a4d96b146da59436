#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Log, Warning, Error };

// The engine's log. Every line goes to the listeners (the in-game console mirrors it) and to stderr,
// so standard output stays free for machine-readable reports.
class Debug {
public:
    using Listener = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Lines still reach listeners when the console echo is off (tests keep their output quiet).
    static void SetConsoleEcho(bool enabled);
    static bool ConsoleEcho();
};

} // namespace Engine
