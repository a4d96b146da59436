/*
 * Collects the tracks and events that make up a clip and works out how long it lasts. Both ways of
 * adding a track end in the same list of Hermite curves: keys are checked, sorted and converted to
 * curves first, while ready curves only have their count checked. Refused input leaves the clip as
 * it was. Events are kept sorted as they are inserted, because the animator stops scanning at the
 * first one that is too late.
 */
#include "engine/animator/AnimationClip.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace Engine {

namespace {

// Change per second in one channel: from 2 at 1 s to 6 at 3 s gives 4 / 2 = 2. Two keys at the
// same time give 0 instead of a division by zero.
float Slope(const AnimationKey& from, const AnimationKey& to, size_t channel) {
    const float span = to.time - from.time;
    return span > 0.0f ? (to.value.channels[channel] - from.value.channels[channel]) / span : 0.0f;
}

// A Hermite segment whose tangents both equal its chord's slope is the straight line; an infinite
// tangent holds the value until the next key, which is what a bool wants.
std::vector<AnimationCurve> LinearChannels(AnimatorValueType type, const std::vector<AnimationKey>& keys) {
    const bool stepped = type == AnimatorValueType::Bool;
    const float hold = std::numeric_limits<float>::infinity();
    std::vector<AnimationCurve> channels(static_cast<size_t>(ChannelCount(type)));
    for (size_t c = 0; c < channels.size(); ++c) {
        std::vector<Keyframe> frames;
        frames.reserve(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            // Values 0, 10, 0 at 0, 1 and 2 s give the middle key an incoming slope of 10 and an
            // outgoing one of -10, which keeps the corner sharp. The outer sides of the first and
            // last key are flat.
            const float in = i > 0 ? Slope(keys[i - 1], keys[i], c) : 0.0f;
            const float out = i + 1 < keys.size() ? Slope(keys[i], keys[i + 1], c) : 0.0f;
            frames.emplace_back(keys[i].time, keys[i].value.channels[c], stepped ? hold : in, stepped ? hold : out);
        }
        channels[c] = AnimationCurve(std::move(frames));
    }
    return channels;
}

} // namespace

AnimationClip::AnimationClip(std::string name) : clipName(std::move(name)) {}

bool AnimationClip::AddKeys(std::string path, std::string property, std::vector<AnimationKey> keys) {
    if (keys.empty()) {
        Debug::LogError("AnimationClip '" + clipName + "': track " + path + "." + property + " has no keys");
        return false;
    }
    const AnimatorValueType type = keys.front().value.type;
    for (const AnimationKey& key : keys) {
        if (key.value.type != type) {
            Debug::LogError("AnimationClip '" + clipName + "': track " + path + "." + property + " mixes " +
                            ToString(type) + " and " + ToString(key.value.type) + " keys");
            return false;
        }
    }
    // Must come before the conversion, which takes neighbours in the list as neighbours in time.
    // Keys at the same time keep the order they were given in.
    std::stable_sort(keys.begin(), keys.end(), [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    auto channels = LinearChannels(type, keys);
    clipTracks.emplace_back(std::move(path), std::move(property), type, std::move(channels));
    return true;
}

bool AnimationClip::AddCurves(std::string path, std::string property, AnimatorValueType type,
                              std::vector<AnimationCurve> channels) {
    if (static_cast<int>(channels.size()) != ChannelCount(type)) {
        Debug::LogError("AnimationClip '" + clipName + "': track " + path + "." + property + " of type " + ToString(type) +
                        " needs " + std::to_string(ChannelCount(type)) + " curves, got " + std::to_string(channels.size()));
        return false;
    }
    clipTracks.emplace_back(std::move(path), std::move(property), type, std::move(channels));
    return true;
}

void AnimationClip::AddEvent(float time, std::string functionName) {
    time = std::max(0.0f, time);
    // Finds the first event later than the new one, so with events at 0, 1 and 1 another at 1 goes
    // last.
    const auto at = std::upper_bound(clipEvents.begin(), clipEvents.end(), time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    clipEvents.insert(at, AnimationEvent{time, std::move(functionName)});
}

float AnimationClip::length() const {
    // A set length may cut the clip short: with length 2, an event at 3 s is not reached.
    // Otherwise the end is worked out on each call, so later additions count.
    if (explicitLength) return std::max(0.0f, *explicitLength);
    float end = 0.0f;
    for (const AnimationTrack& track : clipTracks) end = std::max(end, track.EndTime());
    for (const AnimationEvent& event : clipEvents) end = std::max(end, event.time);
    return end;
}

} // namespace Engine
