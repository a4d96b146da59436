#pragma once

#include "src/core/IUpdatable.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvo::Testing {

// Appends its name and delta to a shared log on every update; may run a hook and ask for removal.
class RecordingUpdatable : public IRegisterableUpdatable {
public:
    struct Entry {
        std::string name;
        float delta;
        bool operator==(const Entry&) const = default;
    };

    RecordingUpdatable(std::string name, std::vector<Entry>& log) : m_Name(std::move(name)), m_Log(log) {}

    bool CanBeRemovedFromUpdate() const override { return removable; }
    void UpdateObject(float deltaTime) override {
        m_Log.push_back({m_Name, deltaTime});
        if (onUpdate) onUpdate();
    }
    bool IsRegistered() const override { return registered; }
    void SetIsRegistered(bool value) override { registered = value; }

    bool removable = false;
    bool registered = false;
    std::function<void()> onUpdate;

private:
    std::string m_Name;
    std::vector<Entry>& m_Log;
};

// Counts the calls it receives without keeping anything.
class CountingUpdater : public IUpdater {
public:
    void AddToUpdate(IUpdatable*) override { ++adds; }
    void RemoveFromUpdate(IUpdatable*) override { ++removes; }
    void Clear() override {}
    void Pause() override {}
    void Resume() override {}

    int adds = 0;
    int removes = 0;
};

} // namespace Tarvo::Testing
