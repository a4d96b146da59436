#pragma once

namespace Engine {

// The mixer's one format: every clip is converted to this rate at load, and devices play it as is.
struct AudioSettings {
    static constexpr int kSampleRate = 48000;
    static constexpr int kOutputChannels = 2;
};

} // namespace Engine
