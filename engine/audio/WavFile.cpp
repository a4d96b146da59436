/*
 * Writes a 44-byte RIFF header and then the samples as integer PCM, byte by byte so that the
 * host's byte order does not matter. The sizes in the header are worked out from the sample count
 * beforehand, so nothing is patched afterwards.
 */
#include "engine/audio/WavFile.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace Engine {
namespace {

// Lowest byte first, as WAV requires: 48000 (0xBB80) in 4 bytes is written as 80 BB 00 00.
void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

bool WavFile::Write(const std::filesystem::path& file, std::span<const float> samples, int channels, int frequency,
                    int bitsPerSample) {
    if ((bitsPerSample != 8 && bitsPerSample != 16) || channels < 1 || frequency < 1) {
        Debug::LogError("WAV file '" + file.string() + "': cannot write " + std::to_string(bitsPerSample) + "-bit, " +
                        std::to_string(channels) + " channel(s) at " + std::to_string(frequency) + " Hz");
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const uint32_t bytesPerSample = static_cast<uint32_t>(bitsPerSample) / 8;
    const auto dataBytes = static_cast<uint32_t>(samples.size()) * bytesPerSample;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8 leading bytes, hence 36 and not 44.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2); // PCM
    Put(out, static_cast<uint32_t>(channels), 2);
    Put(out, static_cast<uint32_t>(frequency), 4);
    // Bytes per second: 48000 Hz in 16-bit stereo gives 48000 * 2 * 2 = 192000.
    Put(out, static_cast<uint32_t>(frequency) * static_cast<uint32_t>(channels) * bytesPerSample, 4);
    Put(out, static_cast<uint32_t>(channels) * bytesPerSample, 2);
    Put(out, static_cast<uint32_t>(bitsPerSample), 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (float sample : samples) {
        const float clipped = std::clamp(sample, -1.0f, 1.0f);
        if (bitsPerSample == 16) {
            // Going through int16_t keeps the two's complement bits: -1.0 becomes -32767, stored
            // as 0x8001.
            Put(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clipped * 32767.0f))), 2);
        } else {
            // 8-bit WAV samples are unsigned around 128.
            Put(out, static_cast<uint32_t>(std::lround(clipped * 127.0f) + 128), 1);
        }
    }
    // Closing flushes what is still buffered, so the one check below covers a failed open, write
    // or flush.
    out.close();
    if (!out) {
        Debug::LogError("WAV file '" + file.string() + "' could not be written");
        return false;
    }
    return true;
}

} // namespace Engine
