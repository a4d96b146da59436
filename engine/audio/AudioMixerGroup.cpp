/*
 * Stores one volume per group and multiplies up the parent chain on each request, so a change to a
 * parent reaches the groups below without being pushed down to them.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>

namespace Engine {

AudioMixerGroup::AudioMixerGroup(std::string path, std::shared_ptr<AudioMixerGroup> parent)
    : groupPath(std::move(path)), up(std::move(parent)) {}

std::string AudioMixerGroup::name() const { return groupPath.substr(groupPath.rfind('/') + 1); }

void AudioMixerGroup::SetVolume(float value) { level = std::clamp(value, 0.0f, 1.0f); }

float AudioMixerGroup::EffectiveVolume() const {
    float product = level;
    for (const AudioMixerGroup* g = up.get(); g; g = g->up.get()) product *= g->level;
    return product;
}

} // namespace Engine
