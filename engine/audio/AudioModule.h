#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/core/EngineModule.h"

#include <array>
#include <memory>

namespace Engine {

class AudioDevice;
class AudioSource;
class NullAudioDevice;

enum class AudioOutput {
    // Mixed on the game's clock into a buffer: headless runs and tests.
    Null,
    // The system's audio device, or the null device (with one line in the log) when none opens.
    Device,
};

// Sound as a main-loop module. Audio sources play through the current module; after LateUpdate each
// frame it advances the mixer's snapshot transition, works out every playing source's volume (source x
// its group and the groups above x listener), hands the voices to the mixer and lets the device advance.
//
// The game sets up its groups and snapshots on mixer() ("Master/Sound", "Master/Music"), sends sources to
// them with AudioSource::SetOutputAudioMixerGroup, switches snapshots with AudioMixerSnapshot::TransitionTo,
// and records a headless run's mix through nullDevice().
class AudioModule : public EngineModule {
public:
    // The newest module becomes the current one; the listener starts at full volume, not paused.
    explicit AudioModule(AudioOutput output = AudioOutput::Null);
    ~AudioModule() override;
    AudioModule(const AudioModule&) = delete;
    AudioModule& operator=(const AudioModule&) = delete;

    static AudioModule* Current();

    AudioMixer& mixer() { return groups; }
    AudioDevice& device() { return *output; }
    // The null device when that is the output, else null.
    NullAudioDevice* nullDevice() { return nullOutput; }
    // Sources that hold a voice now (playing or paused).
    int VoicesInUse() const;
    // Frames the device has pulled so far.
    uint64_t FramesMixed() const { return sampleMixer.FramesMixed(); }

    void Render() override;

private:
    friend class AudioSource;
    // -1 when every voice is taken.
    int AcquireVoice(AudioSource* source);
    void ReleaseVoice(int voice);
    SoftwareMixer& voices() { return sampleMixer; }

    // Declared before the device, so a real-time device has stopped pulling before it goes.
    SoftwareMixer sampleMixer;
    AudioMixer groups;
    std::array<AudioSource*, SoftwareMixer::kMaxVoices> owners{};
    std::unique_ptr<AudioDevice> output;
    NullAudioDevice* nullOutput = nullptr;
};

} // namespace Engine
