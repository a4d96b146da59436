#include "app/GameSession.h"

#include "app/RaceDirector.h"
#include "app/SaveLoop.h"
#include "app/ScriptedPlayer.h"

#include "content/scenes/GameScenes.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Debug.h"
#include "engine/loop/GameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/json/JsonRecord.h"
#include "engine/math/Random.h"
#include "src/progression/ProgressionRandom.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Window.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/UIModule.h"
#include "src/startup/EnterPoint.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/PlayerSettings.h"
#include "src/services/Orvane.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace Velorun {
namespace {

constexpr int DefaultHeadlessFrames = 600;

bool PrepareDataDirectory(const std::string& dir) {
    if (dir.empty()) return true;
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        Engine::Debug::LogError("Cannot use data folder '" + dir + "': " + error.message());
        return false;
    }
    Engine::PlayerPrefs::SetDataDirectory(dir);
    return true;
}

void SaveOnQuit() {
    using namespace Tarvo::Velorun;
    if (PlayerProfile::Current()) PlayerProfile::Current()->Save();
    if (PlayerSettings::Current()) PlayerSettings::Current()->Save();
    Engine::PlayerPrefs::Save();
}

// Prints the race report, saying when the result could not be saved, and gives the exit code: 0 for a
// finished race or one that --frames cut short, 1 for a race that failed or could not start.
int FinishRace(const RaceDirector& race, int framesRun) {
    if (const auto* session = race.Session()) {
        Tarvo::Velorun::RaceReport report = session->Report();
        report.SetSaveError(Engine::PlayerPrefs::SaveError());
        std::printf("%s\n", Engine::JsonRecord::ToText(report).c_str());
    }
    switch (race.RaceOutcome()) {
    case RaceDirector::Outcome::Finished: return 0;
    case RaceDirector::Outcome::NotOver:
        Engine::Debug::Log("Race cut short: the run stopped after " + std::to_string(framesRun) + " frames, before the finish");
        return 0;
    case RaceDirector::Outcome::Failed:
        if (race.Session()) Engine::Debug::LogError("Race failed: " + race.Session()->Report().failure);
        return 1;
    }
    return 1;
}

// 0 once every level asked for was played (or --frames stopped the run first), 1 when the scripted player failed.
int FinishScriptedPlay(const ScriptedPlayer& player, int framesRun) {
    if (player.Failed()) return 1;
    if (!player.Done())
        Engine::Debug::Log("Scripted play cut short: the run stopped after " + std::to_string(framesRun) + " frames, " +
                           std::to_string(player.LevelsPlayed()) + " level(s) played");
    return 0;
}

// Lends a generator to the progression for as long as it lives; none lends nothing.
struct ProgressionRandomLoan {
    explicit ProgressionRandomLoan(Engine::Random* source) : lent(source != nullptr) {
        if (lent) Tarvo::Velorun::ProgressionRandom::Set(source);
    }
    ~ProgressionRandomLoan() {
        if (lent) Tarvo::Velorun::ProgressionRandom::Set(nullptr);
    }
    ProgressionRandomLoan(const ProgressionRandomLoan&) = delete;
    ProgressionRandomLoan& operator=(const ProgressionRandomLoan&) = delete;
    bool lent;
};

} // namespace

int RunGame(const CommandLine& line) {
    if (!PrepareDataDirectory(line.dataDir)) return 1;
    Engine::Random::InitState(line.seed);
    // A scripted run also draws its chests and later level picks from the seed, so it repeats exactly;
    // a player's game keeps them unpredictable.
    Engine::Random progressionRandom(line.seed);
    const ProgressionRandomLoan loan(line.autoplay ? &progressionRandom : nullptr);
    Tarvo::Velorun::Startup::EnterPoint::SetDebugMenuEnabled(line.debugMenu);
    Tarvo::Velorun::Services::Orvane::Start();
    if (!line.language.empty())
        Tarvo::Velorun::Services::Orvane::changeLanguage(line.language == "en" ? Tarvo::Velorun::Services::OrvaneLanguage::English
                                                                               : Tarvo::Velorun::Services::OrvaneLanguage::ChineseSimplified);

    std::unique_ptr<Engine::Window> window;
    if (!line.headless && Engine::Window::DisplayAvailable()) {
        window = Engine::Window::Open({"Velorun", line.width, line.height});
    }
    if (!window) Engine::Debug::Log("Running headless");
    // Headless runs have no renderer at all, so they never touch GL.
    std::unique_ptr<Engine::Renderer> renderer;
    std::unique_ptr<Engine::CanvasRenderer> canvas;
    if (window) {
        renderer = std::make_unique<Engine::Renderer>(window.get());
        canvas = std::make_unique<Engine::CanvasRenderer>();
        renderer->AddOverlayPass(canvas.get());
    }

    int frames = line.frames;
    // A headless race, scripted play or save loop runs until it is over; a plain headless start for a
    // fixed number of frames.
    if (!window && frames < 0 && line.race.empty() && line.levels == 0 && line.saveLoop < 0) frames = DefaultHeadlessFrames;
    int exitCode = 0;
    {
        // Headless frames last one physics step, so a race repeats exactly from its seed; so do the frames
        // of a screenshot run, which then plays exactly as the headless one does, as fast as it draws.
        const bool virtualClock = !window || !line.screenshotsDir.empty();
        Engine::GameLoop loop(Engine::GameLoopSettings{.virtualClock = virtualClock, .virtualFrameDelta = virtualClock ? 0.02f : 0.0f});
        Engine::PhysicsWorld physics;
        Engine::ScriptedInput finger;
        std::unique_ptr<RaceDirector> race;
        std::unique_ptr<ScriptedPlayer> player;
        std::unique_ptr<SaveLoop> saveLoop;
        if (window) loop.AddModule(window.get());
        // The autopilot's finger reports after the window, so it wins over the mouse.
        if (line.autoplay) loop.AddModule(&finger);
        if (!line.race.empty()) {
            race = std::make_unique<RaceDirector>(
                Tarvo::Velorun::RaceSession::Options{.level = line.race, .seed = line.seed, .autoplay = line.autoplay},
                line.autoplay ? &finger : nullptr, window != nullptr, line.firstPerson);
            loop.AddModule(race.get());
        }
        if (line.saveLoop >= 0) {
            saveLoop = std::make_unique<SaveLoop>(line.saveLoop);
            loop.AddModule(saveLoop.get());
        }
        loop.AddModule(&physics);
        // After the input sources, so touches reach the interface in the frame they happen; before the
        // renderer, so layout and scrolling are done when the canvas is drawn.
        Engine::UIModule ui;
        loop.AddModule(&ui);
        // A window plays through the sound card; a headless run mixes on its virtual clock.
        Engine::AudioModule audio(window ? Engine::AudioOutput::Device : Engine::AudioOutput::Null);
        loop.AddModule(&audio);
        if (!line.recordAudio.empty() && audio.nullDevice()) audio.nullDevice()->StartRecording();
        // After physics: the renderer records body poses after each step.
        if (renderer) loop.AddModule(renderer.get());
        Tarvo::Velorun::Content::RegisterGameContent();
        if (line.levels > 0) player = std::make_unique<ScriptedPlayer>(finger, line.levels);
        if (player && renderer && !line.screenshotsDir.empty()) {
            std::error_code made;
            std::filesystem::create_directories(line.screenshotsDir, made);
            player->TakeScreenshots(line.screenshotsDir, [shooter = renderer.get()](const std::string& path) { shooter->RequestScreenshot(path); });
        }
        Engine::SceneManager::LoadSceneImmediate(Tarvo::Velorun::Content::StartupSceneName);
        int framesRun = 0;
        if (renderer && !line.screenshot.empty() && frames > 0) {
            framesRun = loop.Run(frames - 1);
            renderer->RequestScreenshot(line.screenshot);
            framesRun += loop.Run(1);
        } else {
            framesRun = loop.Run(frames);
        }
        // Saved first, so the race report can tell whether its result reached the disk.
        SaveOnQuit();
        if (race) exitCode = FinishRace(*race, framesRun);
        if (player) exitCode = FinishScriptedPlay(*player, framesRun);
        if (saveLoop && saveLoop->Failed()) exitCode = 1;
        if (!line.recordAudio.empty() && !(audio.nullDevice() && audio.nullDevice()->WriteRecording(line.recordAudio))) {
            Engine::Debug::LogError("The sound mix could not be written to " + line.recordAudio);
            exitCode = 1;
        }
    }
    return exitCode;
}

} // namespace Velorun
