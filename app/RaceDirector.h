#pragma once

#include "src/harness/RaceSession.h"

#include "engine/core/EngineModule.h"

#include <memory>
#include <string>

namespace Engine {
class ScriptedInput;
}

namespace Velorun {

// Starts the race asked for on the command line as soon as the main scene is up; without a level named,
// the player's current level. A headless run ends when the race is over; a windowed one stays on the
// level's result screen until the window closes.
class RaceDirector : public Engine::EngineModule {
public:
    // firstPerson starts the race from the driver's seat.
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
    bool seatTaken = false;
    int sceneLoadedListener = 0;
    std::unique_ptr<Tarvo::Velorun::RaceSession> session;
    std::string startError;
};

} // namespace Velorun
