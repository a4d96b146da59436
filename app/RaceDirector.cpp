/*
 * Moves a race through its stages from BeginFrame, one check per frame. A scene listener sets
 * mainSceneLoaded; until then nothing happens. The next frame begins the session, later ones
 * switch the camera once if asked and quit a run without a window when the race is over.
 * RaceOutcome reads the result from the same session and startError.
 */
#include "app/RaceDirector.h"

#include "content/scenes/GameScenes.h"
#include "src/flow/Level.h"
#include "src/progression/LevelChanger.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace Velorun {

RaceDirector::RaceDirector(Tarvo::Velorun::RaceSession::Options raceOptions, Engine::ScriptedInput* scriptedFinger,
                           bool withWindow, bool fromDriversSeat)
    : options(std::move(raceOptions)), finger(scriptedFinger), windowed(withWindow), firstPerson(fromDriversSeat) {
    // The callback captures this, so the destructor has to remove it by the id kept here.
    sceneLoadedListener = Engine::SceneManager::AddSceneLoadedListener([this](Engine::Scene& scene, Engine::LoadSceneMode) {
        if (scene.name() == Tarvo::Velorun::Content::MainSceneName) mainSceneLoaded = true;
    });
}

RaceDirector::~RaceDirector() { Engine::SceneManager::RemoveSceneLoadedListener(sceneLoadedListener); }

void RaceDirector::BeginFrame() {
    if (!mainSceneLoaded) return;
    // A filled startError keeps a failed start from being tried again on the next frame.
    if (!session && startError.empty()) {
        if (options.level.empty()) options.level = CurrentLevelName();
        session = Tarvo::Velorun::RaceSession::Begin(options, finger, startError);
        if (!session) {
            // A race that cannot start ends the run even with a window open.
            Engine::Debug::LogError(startError);
            Engine::Application::Quit();
        }
        return;
    }
    if (firstPerson && !seatTaken && session && session->IsStarted()) {
        seatTaken = true;
        if (auto* level = Tarvo::Velorun::Level::Current()) level->ToggleCameraMode();
    }
    if (session && session->IsOver() && !windowed) Engine::Application::Quit();
}

std::string RaceDirector::CurrentLevelName() {
    auto& changer = Tarvo::Velorun::LevelChanger::Instance();
    changer.EnsureInited();
    // An empty or unreadable level list leaves no valid index; the race then refuses the empty name.
    const int index = changer.CurrentLevelIndex();
    if (index < 0 || index >= changer.LevelList().LevelsCount()) return {};
    return changer.LevelList().GetLevelName(index);
}

RaceDirector::Outcome RaceDirector::RaceOutcome() const {
    // Checked first because a failed start leaves no session, which the next line would report as
    // NotOver.
    if (!startError.empty()) return Outcome::Failed;
    if (!session || !session->IsOver()) return Outcome::NotOver;
    return session->Report().completed ? Outcome::Finished : Outcome::Failed;
}

} // namespace Velorun
