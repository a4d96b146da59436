#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/WavFile.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

#include <cmath>
#include <numbers>
#include <unistd.h>

namespace TestSupport {

// The headless engine with an audio module on the null device, recording from the first frame, and a
// private resource folder to write test clips into.
class AudioFixture : public HeadlessEngine {
protected:
    static constexpr int kRate = Engine::AudioSettings::kSampleRate;

    void SetUp() override {
        HeadlessEngine::SetUp();
        root = std::filesystem::path(::testing::TempDir()) / ("audio_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Sounds");
        previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(root);
        audio = std::make_unique<Engine::AudioModule>();
        loop->AddModule(audio.get());
        audio->nullDevice()->StartRecording();
    }
    void TearDown() override {
        HeadlessEngine::TearDown();
        audio.reset();
        Engine::Resources::SetRoot(previousRoot);
        std::filesystem::remove_all(root);
    }

    static std::vector<float> Sine(float frequency, float seconds, float amplitude, int rate, int channels = 1) {
        const int frames = static_cast<int>(std::lround(seconds * static_cast<float>(rate)));
        std::vector<float> samples;
        for (int f = 0; f < frames; ++f)
            for (int c = 0; c < channels; ++c)
                // The second channel at half the level, so a swapped or dropped channel shows.
                samples.push_back(amplitude / static_cast<float>(c + 1) *
                                  static_cast<float>(std::sin(2.0 * std::numbers::pi * frequency * f / rate)));
        return samples;
    }
    // Writes Sounds/<name>.wav and returns its resource path.
    std::string WriteSine(const std::string& name, float frequency, float seconds, float amplitude = 0.5f, int rate = kRate,
                          int channels = 1, int bits = 16) {
        Engine::WavFile::Write(root / "Sounds" / (name + ".wav"), Sine(frequency, seconds, amplitude, rate, channels), channels, rate, bits);
        return "Sounds/" + name;
    }
    Engine::AudioSource* Source(const std::string& clipPath, float volume = 1.0f, float pitch = 1.0f, bool looping = false) {
        auto* source = Engine::GameObject::Create("Source")->AddComponent<Engine::AudioSource>();
        source->SetClip(Engine::AudioClip::Load(clipPath));
        source->SetVolume(volume);
        source->SetPitch(pitch);
        source->SetLoop(looping);
        return source;
    }
    // The left channel of the whole mix so far.
    std::vector<float> Left() const {
        std::vector<float> left;
        const auto mix = audio->nullDevice()->recorded();
        for (size_t i = 0; i < mix.size(); i += 2) left.push_back(mix[i]);
        return left;
    }
    // The loudest sample of the last frame's mix.
    float LastPeak() const {
        float peak = 0.0f;
        for (float s : audio->nullDevice()->lastMix()) peak = std::max(peak, std::abs(s));
        return peak;
    }

    std::filesystem::path root, previousRoot;
    std::unique_ptr<Engine::AudioModule> audio;
    LogCapture log;
};

} // namespace TestSupport
