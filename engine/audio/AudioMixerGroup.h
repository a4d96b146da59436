#pragma once

#include <memory>
#include <string>

namespace Engine {

// A mixer group: a volume that applies to every source sent to it and to every group below it. Its path
// names it from the root down ("Master/Sound").
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string path, std::shared_ptr<AudioMixerGroup> parent);

    const std::string& path() const { return groupPath; }
    // The last part of the path.
    std::string name() const;
    const std::shared_ptr<AudioMixerGroup>& parent() const { return up; }

    // Linear, 0 (silent) to 1 (as mixed); snapshots set it over time.
    float volume() const { return level; }
    void SetVolume(float value);
    // This group's volume times every group's above it.
    float EffectiveVolume() const;

private:
    std::string groupPath;
    std::shared_ptr<AudioMixerGroup> up;
    float level = 1.0f;
};

} // namespace Engine
