#pragma once

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

// The tree of mixer groups under "Master" and the named snapshots of their volumes, with one timed
// transition at a time between them. The audio module owns one and advances it each frame.
class AudioMixer {
public:
    static constexpr std::string_view kMasterPath = "Master";

    AudioMixer();

    const std::shared_ptr<AudioMixerGroup>& master() const { return groups.front(); }
    // Adds the group and any missing group above it ("Master/Sound/UI"); returns the existing one when it
    // is there. Null, with the reason in the log, for a path outside "Master".
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string_view path);
    // Null, with the path in the log, when there is no such group.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view path) const;

    // Volumes by group path; a path that names no group is reported and left out. A snapshot of the same
    // name is replaced.
    AudioMixerSnapshot* AddSnapshot(std::string name, const std::vector<std::pair<std::string, float>>& volumes);
    // Null, with the name in the log, when there is no such snapshot.
    AudioMixerSnapshot* FindSnapshot(std::string_view name) const;
    // The snapshot last transitioned to (null before the first).
    const AudioMixerSnapshot* currentSnapshot() const { return target; }

    // Every group moves linearly from its volume now to the snapshot's over seconds; a new transition
    // starts from wherever the previous one had got to.
    void TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float seconds);
    // Advances the transition by real (unscaled) seconds.
    void Update(float deltaTime);

private:
    void ApplyTransition();

    std::vector<std::shared_ptr<AudioMixerGroup>> groups;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots;
    const AudioMixerSnapshot* target = nullptr;
    // Group volumes when the transition began, in the order of groups.
    std::vector<float> from;
    float duration = 0.0f;
    float elapsed = 0.0f;
};

} // namespace Engine
