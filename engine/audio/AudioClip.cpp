/*
 * Turns WAV files, Vorbis files and samples in memory into interleaved floats at the mixer's rate.
 * ReadFile and Create differ only in where the raw samples come from; both hand them to Convert,
 * which checks the format, resamples through an SDL stream and fills the clip. Failures travel
 * back as text in the error argument, which Create logs itself.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSettings.h"
#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

namespace Engine {
namespace {

// ReadFile treats every extension but .wav as Vorbis, so a further format listed here needs its
// own branch there.
constexpr std::string_view kExtensions[] = {".wav", ".ogg"};

} // namespace

std::span<const std::string_view> AudioClip::FileExtensions() { return kExtensions; }

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) { return Resources::Load<AudioClip>(path); }

std::shared_ptr<AudioClip> AudioClip::Create(std::string_view name, std::span<const float> samples, int channels, int frequency) {
    auto clip = std::make_shared<AudioClip>();
    clip->SetName(std::string(name));
    std::string error;
    if (!clip->Convert(AUDIO_F32SYS, channels, frequency, samples.data(), static_cast<int>(samples.size_bytes()), error)) {
        Debug::LogError("Audio clip '" + std::string(name) + "': " + error);
        return nullptr;
    }
    return clip;
}

int AudioClip::frequency() const { return AudioSettings::kSampleRate; }

// Seconds, counted in frames: one second of stereo holds twice as many floats as mono but has the
// same length.
float AudioClip::length() const { return static_cast<float>(samples()) / static_cast<float>(AudioSettings::kSampleRate); }

bool AudioClip::ReadFile(const std::filesystem::path& file, std::string& error) {
    if (file.extension() == ".wav") {
        SDL_AudioSpec spec{};
        Uint8* bytes = nullptr;
        Uint32 size = 0;
        if (!SDL_LoadWAV(file.string().c_str(), &spec, &bytes, &size)) {
            error = SDL_GetError();
            return false;
        }
        const bool converted = Convert(spec.format, spec.channels, spec.freq, bytes, static_cast<int>(size), error);
        // SDL allocated this buffer, so SDL frees it, and only after Convert has read it. The
        // result is kept in a variable so that both outcomes release it.
        SDL_FreeWAV(bytes);
        return converted;
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> encoded((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int channels = 0;
    int rate = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(encoded.data(), static_cast<int>(encoded.size()), &channels, &rate, &decoded);
    if (frames < 0 || !decoded) {
        error = "not a Vorbis stream";
        return false;
    }
    // The decoder counts frames per channel while Convert wants bytes: 1000 stereo frames are 1000
    // * 2 * 2 = 4000 bytes.
    const bool converted = Convert(AUDIO_S16SYS, channels, rate, decoded, frames * channels * static_cast<int>(sizeof(short)), error);
    std::free(decoded);
    return converted;
}

// Replaces the clip's samples. A rejected channel count or rate returns before the old data is
// touched; a stream failure later on does not keep it.
bool AudioClip::Convert(unsigned short format, int sourceChannels, int sourceRate, const void* bytes, int size, std::string& error) {
    if (sourceChannels != 1 && sourceChannels != 2) {
        error = std::to_string(sourceChannels) + " channels (only mono and stereo play)";
        return false;
    }
    if (sourceRate < 1000 || sourceRate > 384000) {
        error = "a sample rate of " + std::to_string(sourceRate) + " Hz";
        return false;
    }
    SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(sourceChannels), sourceRate, AUDIO_F32SYS,
                                                 static_cast<Uint8>(sourceChannels), AudioSettings::kSampleRate);
    if (!stream) {
        error = SDL_GetError();
        return false;
    }
    // SDL's resampler keeps back the last stretch of input even on a flush: feed silence after the clip
    // and cut the result to the clip's own length.
    const int sampleBytes = SDL_AUDIO_BITSIZE(format) / 8 * sourceChannels;
    // The padding is 4096 source frames, for 16-bit stereo 4 * 4096 = 16384 bytes. Silence is zero
    // in signed formats, but the midpoint 0x80 in unsigned 8-bit.
    const std::vector<Uint8> tail(static_cast<size_t>(sampleBytes) * 4096, SDL_AUDIO_ISSIGNED(format) ? 0 : 0x80);
    bool fed = SDL_AudioStreamPut(stream, bytes, size) == 0 && SDL_AudioStreamPut(stream, tail.data(), static_cast<int>(tail.size())) == 0 &&
               SDL_AudioStreamFlush(stream) == 0;
    data.clear();
    // The stream hands its converted samples out in pieces: take them until it has none left.
    for (int got = 1; fed && got > 0;) {
        const size_t used = data.size();
        // Available counts bytes, hence the division. Room for at least 4096 floats is offered
        // each time, and the vector is then cut back to what really arrived, so got reaches 0 once
        // the stream is drained.
        data.resize(used + std::max<size_t>(static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float), 4096));
        got = SDL_AudioStreamGet(stream, data.data() + used, static_cast<int>((data.size() - used) * sizeof(float)));
        data.resize(used + static_cast<size_t>(std::max(got, 0)) / sizeof(float));
        if (got < 0) fed = false;
    }
    if (!fed) error = SDL_GetError();
    // The clip's own length at the new rate, without the padding: 1000 frames at half the mixer's
    // rate become 2000. The count is in frames, so it is multiplied by the channels before
    // cutting.
    const auto frames = static_cast<size_t>(std::llround(static_cast<double>(size / sampleBytes) * AudioSettings::kSampleRate / sourceRate));
    data.resize(std::min(data.size(), frames * static_cast<size_t>(sourceChannels)));
    SDL_FreeAudioStream(stream);
    channelCount = sourceChannels;
    return fed;
}

} // namespace Engine
