#pragma once

#include "engine/animator/AnimatorGraph.h"
#include "engine/animator/AnimatorProperties.h"
#include "engine/core/Object.h"

#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

// Each state's tracks tied to the objects they write, found once by path and property name. A track
// whose object, property or component is missing is reported when bound and then left out.
class AnimatorBindings {
public:
    struct Bound {
        const AnimationTrack* track = nullptr;
        const AnimatorPropertyBinder* binder = nullptr;
        Ref<Object> target;
    };

    void Bind(const AnimatorGraph& graph, GameObject& root, std::string_view context);

    const std::vector<Bound>& Of(int state) const { return perState[static_cast<size_t>(state)]; }

private:
    std::vector<std::vector<Bound>> perState;
};

} // namespace Engine
