/*
 * Runs start-up in two stages. Awake builds the update loop, its layers and the managers attached
 * to them, reads the profile and settings, and starts a coroutine. StartupRoutine then polls the
 * initialization processes once a frame until they are complete or the time runs out, starts
 * loading the main scene and applies the settings.
 */
#include "src/startup/EnterPoint.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "src/core/EUpdateLayer.h"
#include "src/core/Logger.h"
#include "src/startup/MainSceneStartup.h"
#include "src/startup/OrvaneInitializer.h"
#include "src/core/TimersManager.h"
#include "src/core/UpdateLayersManager.h"
#include "src/core/UpdatesSystem.h"
#include "src/input/InputController.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/PlayerSettings.h"
#include "src/progression/PlayerSettingsSync.h"
#include "src/vfx/VFXManager.h"

#include <algorithm>

namespace Tarvo::Velorun::Startup {
namespace {
bool debugMenuEnabled = false;
}

// Awake reads the flag once, so it has to be set before then to have an effect.
void EnterPoint::SetDebugMenuEnabled(bool enabled) { debugMenuEnabled = enabled; }

void EnterPoint::Awake() {
    Engine::Application::SetTargetFrameRate(90);
    initializationProcesses.clear();
    initializationProcesses.push_back(std::make_unique<OrvaneInitializer>());

    // The order matters: UpdateLayersManager is built on the root's loop, and the input, timer and
    // effects managers then get their layers from its Instance.
    UpdatesSystem* root = UpdatesSystem::CreateInstanceIfNone(false);
    UpdateLayersManager::Create(root->Loop());
    UpdateLayersManager::Instance()->AddToLayer(&Input::InputController::EnsureInstanceCreated(), EUpdateLayer::Input);
    TimersManager::EnsureInstanceCreated();
    UpdateLayersManager::Instance()->AddToLayer(&TimersManager::Instance(), EUpdateLayer::Common);
    VFX::VFXManager::Create(UpdateLayersManager::Instance()->GetUpdaterForLayer(EUpdateLayer::Effects));

    PlayerProfile::Load();
    PlayerSettings::Load();

    if (debugMenuEnabled) {
        InstantiateDebugTool("UI/DebugMenu");
        InstantiateDebugTool("UI/FPSIndicatorWidget");
        // The console needs Init once it is instantiated; a missing prefab or Logger component
        // skips that step.
        if (Engine::GameObject* console = InstantiateDebugTool("UI/Logger"))
            if (auto* logger = console->GetComponent<Logger>()) logger->Init();
    }
    // Set before the coroutine starts, so its later wait on this flag passes at once.
    GDPRConsentReceived = true;
    StartCoroutine(StartupRoutine());
}

Engine::GameObject* EnterPoint::InstantiateDebugTool(const char* path) {
    // A missing debug tool is reported by the loader; start-up goes on without it.
    if (auto prefab = Engine::Resources::Load<Engine::Prefab>(path)) return Engine::Instantiate(prefab);
    return nullptr;
}

bool EnterPoint::AllInitializationProcessesCompleted() const {
    return std::all_of(initializationProcesses.begin(), initializationProcesses.end(),
                       [](const auto& p) { return p->IsInitializationProcessCompleted(); });
}

Engine::Routine EnterPoint::StartupRoutine() {
    co_await Engine::NextFrame();
    timer = 0.0f;
    maxWaitTime = 8.0f;
    // An SDK that never answers delays the game by at most maxWaitTime of frame time.
    bool completed = false;
    // The check comes before the wait, so processes that are already complete cost no further
    // frame. After a timeout the scene is loaded all the same, without the log line.
    while (true) {
        if (AllInitializationProcessesCompleted()) {
            completed = true;
            break;
        }
        timer += Engine::Time::deltaTime();
        co_await Engine::NextFrame();
        if (timer >= maxWaitTime) break;
    }
    if (completed) Engine::Debug::Log("All Initialization Processes Completed");
    while (!GDPRConsentReceived) co_await Engine::NextFrame();

    std::make_shared<MainSceneStartup>(SceneToLoad)->Start();
    PlayerSettingsSync::ApplySettings();
}

} // namespace Tarvo::Velorun::Startup
