#pragma once

#include "engine/core/Behaviour.h"
#include "src/startup/IInitializationProcess.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvo::Velorun::Startup {

// The first component of the run, in the start-up scene: builds the framework services in a fixed
// order, loads the stored profile and settings, waits for the outside SDKs and loads the main scene.
class EnterPoint : public Engine::Behaviour {
public:
    std::string SceneToLoad = "MainScene";
    std::vector<std::unique_ptr<IInitializationProcess>> initializationProcesses;
    bool GDPRConsentReceived = false;

    // The debug tools are loaded at start-up only when this is set (a command-line switch).
    static void SetDebugMenuEnabled(bool enabled);

    void Awake() override;

private:
    Engine::Routine StartupRoutine();
    bool AllInitializationProcessesCompleted() const;
    // The tool's root, or null when it is missing.
    static Engine::GameObject* InstantiateDebugTool(const char* path);

    float timer = 0.0f;
    float maxWaitTime = 8.0f;
};

} // namespace Tarvo::Velorun::Startup
