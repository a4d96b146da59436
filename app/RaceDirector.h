#pragma once

#include "content/race/RaceView.h"
#include "src/race/RaceSession.h"

#include "engine/core/EngineModule.h"

#include <memory>
#include <string>

namespace Engine {
class ScriptedInput;
}

namespace Velorun {

// Starts the race asked for on the command line as soon as the main scene is up; without a level named,
// the player's current level. A headless run ends when the race is over; a windowed one stays on the
// finish until the window closes.
class RaceDirector : public Engine::EngineModule {
public:
    // A windowed run also gets the race view: camera, sun and sky; firstPerson puts its camera at the
    // driver's seat.
    RaceDirector(Tarvo::Velorun::RaceSession::Options options, Engine::ScriptedInput* finger, bool windowed,
                 bool firstPerson = false);
    ~RaceDirector() override;

    void BeginFrame() override;

    enum class Outcome { Finished, Failed, NotOver };
    // Failed covers a race that could not start; NotOver a run stopped before the race began or ended.
    Outcome RaceOutcome() const;
    const Tarvo::Velorun::RaceSession* Session() const { return session.get(); }
    const std::string& StartError() const { return startError; }

private:
    static std::string CurrentLevelName();

    Tarvo::Velorun::RaceSession::Options options;
    Engine::ScriptedInput* finger = nullptr;
    bool windowed = false;
    bool firstPerson = false;
    bool mainSceneLoaded = false;
    int sceneLoadedListener = 0;
    std::unique_ptr<Tarvo::Velorun::RaceSession> session;
    std::unique_ptr<Tarvo::Velorun::RaceView> view;
    std::string startError;
};

} // namespace Velorun
