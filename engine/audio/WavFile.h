#pragma once

#include <filesystem>
#include <span>

namespace Engine {

// Writes PCM WAV files.
class WavFile {
public:
    // Float samples (interleaved, -1 to 1, clipped beyond) as 8- or 16-bit PCM. False, with the reason in
    // the log, when the file cannot be written.
    static bool Write(const std::filesystem::path& file, std::span<const float> samples, int channels, int frequency,
                      int bitsPerSample = 16);
};

} // namespace Engine
