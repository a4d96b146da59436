#pragma once

#include "engine/animator/AnimatorValue.h"
#include "engine/math/AnimationCurve.h"

#include <string>
#include <vector>

namespace Engine {

// One property of one object over a clip's time: the object by its path below the animator's object
// ("" is that object itself, "Panel/Icon" a grandchild) and the property by its registered name.
class AnimationTrack {
public:
    // One curve per channel of the type (see ChannelCount).
    AnimationTrack(std::string path, std::string property, AnimatorValueType type, std::vector<AnimationCurve> channels);

    const std::string& path() const { return objectPath; }
    const std::string& property() const { return propertyName; }
    AnimatorValueType type() const { return valueType; }
    const std::vector<AnimationCurve>& channels() const { return curves; }

    AnimatorValue Sample(float time) const;
    // The time of the last key of any channel.
    float EndTime() const;

private:
    std::string objectPath;
    std::string propertyName;
    AnimatorValueType valueType;
    std::vector<AnimationCurve> curves;
};

} // namespace Engine
