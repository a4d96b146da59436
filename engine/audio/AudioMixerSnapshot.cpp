/*
 * Finds volumes by group identity, not by path, and passes transitions on to the owning mixer,
 * which must outlive the snapshot because only a reference to it is kept.
 */
#include "engine/audio/AudioMixerSnapshot.h"

#include "engine/audio/AudioMixer.h"

namespace Engine {

AudioMixerSnapshot::AudioMixerSnapshot(AudioMixer& owner, std::string name, std::vector<GroupVolume> volumes)
    : mixer(owner), snapshotName(std::move(name)), groupVolumes(std::move(volumes)) {}

float AudioMixerSnapshot::VolumeOf(const AudioMixerGroup& group) const {
    for (const auto& [named, volume] : groupVolumes)
        if (named.get() == &group) return volume;
    return 1.0f;
}

void AudioMixerSnapshot::TransitionTo(float seconds) { mixer.TransitionToSnapshot(*this, seconds); }

} // namespace Engine
