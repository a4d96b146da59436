#pragma once

#include "engine/animator/AnimationEvent.h"
#include "engine/animator/AnimationTrack.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// A key of a linearly interpolated track.
struct AnimationKey {
    float time = 0.0f;
    AnimatorValue value;
};

// Keyed properties and events over time; plain data, shared by every animator that plays it.
class AnimationClip {
public:
    explicit AnimationClip(std::string name = "");

    const std::string& name() const { return clipName; }

    // A track with straight lines between keys (a bool holds each key's value until the next). Keys of
    // one track share one type; an empty or mixed list is refused with an error.
    bool AddKeys(std::string path, std::string property, std::vector<AnimationKey> keys);
    // A track through Hermite curves, one per channel of the type; a wrong count is refused with an error.
    bool AddCurves(std::string path, std::string property, AnimatorValueType type, std::vector<AnimationCurve> channels);
    void AddEvent(float time, std::string functionName);

    const std::vector<AnimationTrack>& tracks() const { return clipTracks; }
    // Sorted by time; events at one time keep the order they were added in.
    const std::vector<AnimationEvent>& events() const { return clipEvents; }

    // The set length, or else the time of the last key or event.
    float length() const;
    void SetLength(float seconds) { explicitLength = seconds; }
    // A looping clip starts over at its end; one of length 0 cannot loop and holds.
    bool isLooping() const { return looping; }
    void SetLooping(bool value) { looping = value; }

private:
    std::string clipName;
    std::vector<AnimationTrack> clipTracks;
    std::vector<AnimationEvent> clipEvents;
    std::optional<float> explicitLength;
    bool looping = false;
};

} // namespace Engine
