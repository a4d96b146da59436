/*
 * Listens to the engine's log while it lives, storing every message in lines and the errors a
 * second time in errors, so tests can search or count them.
 */
#pragma once

#include "engine/core/Debug.h"

#include <algorithm>
#include <string>
#include <vector>

namespace TestSupport {

// Collects engine log lines for the lifetime of the object and keeps the console quiet.
class LogCapture {
public:
    LogCapture() {
        Engine::Debug::SetConsoleEcho(false);
        id = Engine::Debug::AddListener([this](const std::string& message, const std::string&, Engine::LogType type) {
            lines.push_back(message);
            if (type == Engine::LogType::Error) errors.push_back(message);
        });
    }
    ~LogCapture() {
        // The listener holds a pointer to this object, so it must be gone before the lists are.
        Engine::Debug::RemoveListener(id);
        Engine::Debug::SetConsoleEcho(true);
    }
    // A copy would remove the same listener a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    int id = 0;
};

} // namespace TestSupport
