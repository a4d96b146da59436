/*
 * Keeps a tree of volume groups under one master, and snapshots that name target volumes for them.
 * TransitionToSnapshot records where every group stands, then Update moves all of them in a
 * straight line towards the target snapshot until the duration is over. The from list runs
 * parallel to groups, index by index, so the two must grow together.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Debug.h"

#include <algorithm>

namespace Engine {

AudioMixer::AudioMixer() { groups.push_back(std::make_shared<AudioMixerGroup>(std::string(kMasterPath), nullptr)); }

// Creates missing parents on the way and returns existing groups as they are, so adding a path
// twice gives the same group.
std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string_view path) {
    if (path != kMasterPath && !path.starts_with(std::string(kMasterPath) + "/")) {
        Debug::LogError("Audio mixer group '" + std::string(path) + "' is not under \"Master\"");
        return nullptr;
    }
    if (path.find("//") != std::string_view::npos || path.ends_with('/')) {
        Debug::LogError("Audio mixer group '" + std::string(path) + "' has an empty name in its path");
        return nullptr;
    }
    std::shared_ptr<AudioMixerGroup> parent = master();
    for (size_t end = kMasterPath.size(); end < path.size();) {
        // Walks the path one name at a time: "Master/Music/Battle" yields "Master/Music", then the
        // whole path. When no slash is left, find returns npos and min turns it into the path's
        // end.
        end = std::min(path.find('/', end + 1), path.size());
        const std::string_view prefix = path.substr(0, end);
        auto found = std::ranges::find_if(groups, [&](const auto& g) { return g->path() == prefix; });
        if (found != groups.end()) {
            parent = *found;
            continue;
        }
        groups.push_back(std::make_shared<AudioMixerGroup>(std::string(prefix), parent));
        // A group added during a transition moves from full volume.
        from.resize(groups.size(), 1.0f);
        parent = groups.back();
    }
    return parent;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view path) const {
    auto found = std::ranges::find_if(groups, [&](const auto& g) { return g->path() == path; });
    if (found != groups.end()) return *found;
    Debug::LogError("Audio mixer group '" + std::string(path) + "' not found");
    return nullptr;
}

AudioMixerSnapshot* AudioMixer::AddSnapshot(std::string name, const std::vector<std::pair<std::string, float>>& volumes) {
    std::vector<AudioMixerSnapshot::GroupVolume> resolved;
    // Unknown paths are logged by FindGroup and left out; the snapshot is still made from the
    // rest.
    for (const auto& [path, volume] : volumes)
        if (auto group = FindGroup(path)) resolved.emplace_back(std::move(group), std::clamp(volume, 0.0f, 1.0f));
    auto made = std::make_unique<AudioMixerSnapshot>(*this, name, std::move(resolved));
    auto same = std::ranges::find_if(snapshots, [&](const auto& s) { return s->name() == name; });
    if (same == snapshots.end()) return snapshots.emplace_back(std::move(made)).get();
    // A running transition must follow the replacement before the old snapshot is destroyed on the
    // next line. Pointers handed out earlier for that name end with it.
    if (target == same->get()) target = made.get();
    *same = std::move(made);
    return same->get();
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    auto found = std::ranges::find_if(snapshots, [&](const auto& s) { return s->name() == name; });
    if (found != snapshots.end()) return found->get();
    Debug::LogError("Audio mixer snapshot '" + std::string(name) + "' not found");
    return nullptr;
}

void AudioMixer::TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float seconds) {
    target = &snapshot;
    from.resize(groups.size());
    // Starting from the current volumes lets a new transition interrupt a running one without a
    // jump.
    for (size_t i = 0; i < groups.size(); ++i) from[i] = groups[i]->volume();
    duration = std::max(seconds, 0.0f);
    elapsed = 0.0f;
    ApplyTransition();
}

void AudioMixer::Update(float deltaTime) {
    // Once finished, groups are no longer written, so volumes set afterwards stay.
    if (!target || elapsed >= duration) return;
    elapsed += deltaTime;
    // Float frame times add up to a hair under the duration: the last frame still lands on it.
    if (elapsed + 1e-5f >= duration) elapsed = duration;
    ApplyTransition();
}

void AudioMixer::ApplyTransition() {
    // Zero duration goes straight to the target and avoids dividing by zero. Otherwise, 0.5 s into
    // 2 s gives t = 0.25, and a group going from 1.0 to 0.2 stands at 0.8.
    const float t = duration > 0.0f ? elapsed / duration : 1.0f;
    for (size_t i = 0; i < groups.size(); ++i)
        groups[i]->SetVolume(from[i] + (target->VolumeOf(*groups[i]) - from[i]) * t);
}

} // namespace Engine
