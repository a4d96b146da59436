/*
 * Mixes on the calling thread, as many frames as the game clock has moved, and optionally appends
 * each block to a recording.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/audio/AudioSettings.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>

namespace Engine {

NullAudioDevice::NullAudioDevice(SoftwareMixer& source) : mixer(source) {
    // A quarter of a second per frame before the block ever grows.
    block.reserve(AudioSettings::kSampleRate / 4 * AudioSettings::kOutputChannels);
}

void NullAudioDevice::Advance(float deltaTime) {
    clock += static_cast<double>(std::max(deltaTime, 0.0f));
    // Rounding the running total keeps errors from adding up: steps of 1/144 s reach 333, 667 and
    // 1000, giving blocks of 333, 334 and 333 frames. A negative step counts as zero.
    const int64_t reached = std::llround(clock * AudioSettings::kSampleRate);
    const auto frames = static_cast<int>(reached - mixedFrames);
    mixedFrames = reached;
    block.resize(static_cast<size_t>(frames) * AudioSettings::kOutputChannels);
    if (frames > 0) mixer.Mix(block.data(), frames);
    if (recording) kept.insert(kept.end(), block.begin(), block.end());
}

bool NullAudioDevice::WriteRecording(const std::filesystem::path& file) const {
    return WavFile::Write(file, kept, AudioSettings::kOutputChannels, AudioSettings::kSampleRate);
}

} // namespace Engine
