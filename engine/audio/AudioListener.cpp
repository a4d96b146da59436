/*
 * Clamps the overall volume to 0..1, so 1.5 becomes 1, and restores defaults.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace Engine {

void AudioListener::SetVolume(float value) { level = std::clamp(value, 0.0f, 1.0f); }

void AudioListener::Reset() {
    level = 1.0f;
    paused = false;
}

} // namespace Engine
