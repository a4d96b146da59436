#pragma once

#include "engine/resources/Asset.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

// Sound samples, decoded once at load to the mixer's rate as float samples (mono or stereo, interleaved).
// As a resource, "Sounds/UI/Click" reads resources/Sounds/UI/Click.wav (8- or 16-bit PCM, any rate) or,
// when there is no WAV, Click.ogg (Vorbis).
class AudioClip : public FileAsset {
public:
    static std::span<const std::string_view> FileExtensions();

    // Through the resource cache. Null, with one error line, when the file is missing or unreadable.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    // From samples in memory (interleaved, 1 or 2 channels, any rate), converted like a file. Null, with
    // the reason in the log, for any other channel count or rate.
    static std::shared_ptr<AudioClip> Create(std::string_view name, std::span<const float> samples, int channels, int frequency);

    bool ReadFile(const std::filesystem::path& file, std::string& error) override;

    int channels() const { return channelCount; }
    // Always the mixer's rate.
    int frequency() const;
    // Sample frames (one value per channel each).
    int samples() const { return static_cast<int>(data.size()) / channelCount; }
    float length() const;
    std::span<const float> sampleData() const { return data; }

private:
    // Converts from any SDL sample format to float at the mixer's rate, keeping the channel count.
    bool Convert(unsigned short format, int sourceChannels, int sourceRate, const void* bytes, int size, std::string& error);

    std::vector<float> data;
    int channelCount = 1;
};

} // namespace Engine
