/*
 * Hammers 80 sources with random calls from the game thread for 1.5 s while SDL's audio thread
 * mixes them. The exact sound is not checked, only rules that must hold whatever the timing: the
 * voice limit, positions within the clip, steady progress of the device and all voices returned at
 * the end.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "tests/support/HeadlessEngine.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// The real SDL device on its dummy driver: SDL's own audio thread pulls the mix in real time.
class AudioStressTest : public TestSupport::HeadlessEngine {
protected:
    void SetUp() override {
        // Must be set before the module is created, since that is when the output device is
        // chosen.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        HeadlessEngine::SetUp();
        audio = std::make_unique<Engine::AudioModule>(Engine::AudioOutput::Device);
        loop->AddModule(audio.get());
    }
    void TearDown() override {
        // The loop was given a plain pointer to the module, so the engine goes down first, while
        // the module still exists.
        HeadlessEngine::TearDown();
        audio.reset();
        unsetenv("SDL_AUDIODRIVER");
    }

    std::unique_ptr<Engine::AudioModule> audio;
};

// A mono tone at 8000 Hz, so Create has to convert it. At the shortest length used here it holds
// about 8 samples.
std::shared_ptr<Engine::AudioClip> Tone(float seconds, float frequency) {
    std::vector<float> samples(static_cast<size_t>(seconds * 8000.0f));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.1f * std::sin(6.2832f * frequency * static_cast<float>(i) / 8000.0f);
    return Engine::AudioClip::Create("Tone", samples, 1, 8000);
}

TEST_F(AudioStressTest, SourcesSwitchedFromTheGameThreadWhileTheDeviceMixesStayConsistent) {
    // A null device would mix on the game clock, leaving no second thread to test against.
    ASSERT_EQ(audio->nullDevice(), nullptr) << "the dummy SDL device did not open";
    std::vector<Engine::AudioSource*> sources;
    for (int i = 0; i < 80; ++i) sources.push_back(Engine::GameObject::Create("Source")->AddComponent<Engine::AudioSource>());
    // The fixed seed repeats the order of calls, but not how they fall against the audio thread.
    Engine::Random random(7);
    const uint64_t mixedBefore = audio->FramesMixed();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    int frames = 0;
    while (std::chrono::steady_clock::now() < until) {
        for (int op = 0; op < 40; ++op) {
            Engine::AudioSource* s = sources[static_cast<size_t>(random.Range(0, static_cast<int>(sources.size())))];
            switch (random.Range(0, 7)) {
            // Fresh clips replace old ones, which must live on while the audio thread may still read them.
            case 0: s->SetClip(Tone(random.Range(0.001f, 0.05f), random.Range(100.0f, 2000.0f))); break;
            case 1: s->Play(); break;
            case 2: s->Stop(); break;
            case 3: s->Pause(); break;
            case 4: s->UnPause(); break;
            case 5: s->SetPitch(random.Range(0.0f, 3.0f)); break;
            default: s->SetLoop(!s->loop()); s->SetVolume(random.Range(0.0f, 1.0f)); break;
            }
        }
        RunFrames(1);
        ++frames;
        EXPECT_LE(audio->VoicesInUse(), Engine::SoftwareMixer::kMaxVoices);
        for (Engine::AudioSource* s : sources) {
            if (s->isPlaying()) {
                // Catches a position kept from a longer clip, such as 0.04 s in a source that now
                // holds a 0.001 s one.
                ASSERT_LE(s->time(), s->clip()->length() + 1e-4f);
            }
        }
    }
    EXPECT_GT(frames, 100);
    // 24000 frames are 0.5 s of sound, a third of what the run should produce, which leaves room
    // for a slow machine.
    EXPECT_GT(audio->FramesMixed() - mixedBefore, 24000u) << "the device kept pulling while the game thread worked";

    for (Engine::AudioSource* s : sources) s->Stop();
    RunFrames(1);
    EXPECT_EQ(audio->VoicesInUse(), 0);
}

} // namespace
