#pragma once

#include "engine/audio/AudioDevice.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Engine {

class SoftwareMixer;

// A device with no sound card: it mixes on the game's clock, exactly as many frames as the frames'
// seconds add up to, so a headless run hears the same mix every time, as fast as it runs.
class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(SoftwareMixer& mixer);

    std::string_view name() const override { return "null"; }
    void Advance(float deltaTime) override;

    // The stereo frames (interleaved) mixed by the last Advance.
    std::span<const float> lastMix() const { return block; }
    int64_t framesMixed() const { return mixedFrames; }

    // Keeps every frame mixed from now on: the whole mix, for tests and recordings.
    void StartRecording() { recording = true; }
    std::span<const float> recorded() const { return kept; }
    // The recorded mix as a 16-bit stereo WAV file; false, with the reason in the log, when it cannot be written.
    bool WriteRecording(const std::filesystem::path& file) const;

private:
    SoftwareMixer& mixer;
    double clock = 0.0;
    int64_t mixedFrames = 0;
    std::vector<float> block;
    std::vector<float> kept;
    bool recording = false;
};

} // namespace Engine
