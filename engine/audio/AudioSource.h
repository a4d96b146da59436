#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>
#include <memory>

namespace Engine {

class AudioClip;
class AudioMixerGroup;
class AudioModule;

// Plays a clip through the current audio module: once or looped, at a volume, at a pitch (resampled:
// 2 plays an octave up in half the time), into an output group (none: "Master"). With no audio module
// nor clip, Play does nothing and the source does not play. Disabling or destroying the source stops it.
class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return playing; }
    // Stops what played before.
    void SetClip(std::shared_ptr<AudioClip> value);
    // 0 to 1.
    float volume() const { return level; }
    void SetVolume(float value);
    // 0 to SoftwareMixer::kMaxPitch; 1 plays as recorded.
    float pitch() const { return rate; }
    void SetPitch(float value);
    bool loop() const { return looping; }
    void SetLoop(bool value);
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return group; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> value) { group = std::move(value); }

    // From the start (again, when it plays already).
    void Play();
    void Stop();
    // Holds the source where it is; UnPause goes on from there.
    void Pause();
    void UnPause();
    // True from Play until Stop or the clip's end; false while paused.
    bool isPlaying() const;
    bool isPaused() const { return voice >= 0 && paused; }
    // Seconds into the clip as last mixed (0 when stopped).
    float time() const;
    // Jumps a playing or paused source to a point in its clip; does nothing to a stopped one.
    void SetTime(float seconds);

    void OnDisable() override { Stop(); }

private:
    friend class AudioModule;
    bool Ended() const;
    // Once per frame from the module: gives a finished one-shot's voice back, else hands on the settings.
    void SyncVoice(float listenerVolume);
    void Restart(double startFrame);

    std::shared_ptr<AudioClip> playing;
    std::shared_ptr<AudioMixerGroup> group;
    AudioModule* module = nullptr;
    int voice = -1;
    uint32_t start = 0;
    float level = 1.0f;
    float rate = 1.0f;
    bool looping = false;
    bool paused = false;
};

} // namespace Engine
