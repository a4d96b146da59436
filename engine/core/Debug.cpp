/*
 * Sends each log line to stderr while the echo is on, then to the registered listeners. The three
 * level functions funnel into Write, which reads the same shared state that listener registration
 * and the echo switch change.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct ListenerEntry {
    int id;
    Debug::Listener listener;
};

struct LogState {
    std::vector<ListenerEntry> listeners;
    int nextId = 1;
    bool consoleEcho = true;
};

// Built on first use, so logging also works from other static initialisers.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogType type) {
    switch (type) {
    case LogType::Warning: return "[warning] ";
    case LogType::Error: return "[error] ";
    case LogType::Log: break;
    }
    return "";
}

} // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

void Debug::Write(LogType type, std::string_view message) {
    LogState& state = State();
    if (state.consoleEcho) {
        // A string_view need not end in a null, so its length goes in as the precision: a
        // 5-character view prints at most 5.
        std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
    }
    if (state.listeners.empty()) return;
    const std::string text(message);
    const std::string stackTrace;
    // A listener may add or remove listeners; walk the list as it was.
    const std::vector<ListenerEntry> snapshot = state.listeners;
    // A listener removed during this walk still gets this message, and one added during it is not
    // in the copy.
    for (const ListenerEntry& entry : snapshot) entry.listener(text, stackTrace, type);
}

int Debug::AddListener(Listener listener) {
    LogState& state = State();
    state.listeners.push_back({state.nextId, std::move(listener)});
    // Ids count up from 1 and are not handed out again, so an old id cannot remove a later
    // listener.
    return state.nextId++;
}

void Debug::RemoveListener(int id) {
    auto& listeners = State().listeners;
    std::erase_if(listeners, [id](const ListenerEntry& e) { return e.id == id; });
}

void Debug::SetConsoleEcho(bool enabled) { State().consoleEcho = enabled; }
bool Debug::ConsoleEcho() { return State().consoleEcho; }

} // namespace Engine
