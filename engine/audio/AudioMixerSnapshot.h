#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class AudioMixer;
class AudioMixerGroup;

// A named state of a mixer: a volume for every group. Groups it does not name are at full volume in it.
class AudioMixerSnapshot {
public:
    using GroupVolume = std::pair<std::shared_ptr<AudioMixerGroup>, float>;

    AudioMixerSnapshot(AudioMixer& owner, std::string name, std::vector<GroupVolume> volumes);

    const std::string& name() const { return snapshotName; }
    // The volume this snapshot gives the group.
    float VolumeOf(const AudioMixerGroup& group) const;
    // Moves the mixer's groups to this snapshot's volumes, reaching them after the given seconds of real
    // time (0: at once).
    void TransitionTo(float seconds);

private:
    AudioMixer& mixer;
    std::string snapshotName;
    std::vector<GroupVolume> groupVolumes;
};

} // namespace Engine
