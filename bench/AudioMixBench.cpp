#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/SoftwareMixer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace {

// One device block (512 frames, about 10.7 ms at 48 kHz) with N looping voices, mono and stereo, each at
// its own pitch and volume as the engine sound and effects play. coreShare is the part of one core the
// mixing takes in real time.
void BM_MixBlock(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    std::vector<float> tone(static_cast<size_t>(Engine::AudioSettings::kSampleRate) * 2);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.05f * std::sin(0.01f * static_cast<float>(i));
    const auto mono = Engine::AudioClip::Create("Mono", tone, 1, Engine::AudioSettings::kSampleRate);
    const auto stereo = Engine::AudioClip::Create("Stereo", tone, 2, Engine::AudioSettings::kSampleRate);
    Engine::SoftwareMixer mixer;
    for (int v = 0; v < voices; ++v) {
        mixer.SetClip(v, v % 2 ? stereo : mono);
        Engine::SoftwareMixer::Voice& voice = mixer.Edit(v);
        voice.start = 1;
        voice.loop = true;
        voice.pitch = 0.5f + 0.05f * static_cast<float>(v);
        voice.gain = 0.5f;
    }
    mixer.Publish();
    constexpr int kFrames = 512;
    std::vector<float> out(kFrames * Engine::AudioSettings::kOutputChannels);
    double seconds = 0.0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        mixer.Mix(out.data(), kFrames);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        benchmark::DoNotOptimize(out.data());
    }
    const double audioSeconds = static_cast<double>(state.iterations()) * kFrames / Engine::AudioSettings::kSampleRate;
    state.counters["coreShare%"] = 100.0 * seconds / audioSeconds;
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_MixBlock)->Arg(8)->Arg(32)->Arg(64);

} // namespace
