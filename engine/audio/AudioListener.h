#pragma once

namespace Engine {

// What the player hears as a whole: a volume over the entire mix, and a pause that holds every source
// where it is (nothing sounds and nothing advances) until it is lifted. A new audio module starts at
// full volume, not paused.
class AudioListener {
public:
    static float volume() { return level; }
    static void SetVolume(float value);
    static bool pause() { return paused; }
    static void SetPause(bool value) { paused = value; }
    static void Reset();

private:
    static inline float level = 1.0f;
    static inline bool paused = false;
};

} // namespace Engine
