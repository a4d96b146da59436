#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::UI {

// One cell of a ProgressStickBar: each state has its own objects, visible exactly in that state.
class ProgressStickItem : public Engine::Behaviour {
public:
    enum class State : int32_t { Empty = 0, Fill = 1, Highlight = 2, Lock = 3 };

    std::vector<Engine::Ref<Engine::RectTransform>> emptyState;
    std::vector<Engine::Ref<Engine::RectTransform>> fillState;
    std::vector<Engine::Ref<Engine::RectTransform>> highlightState;
    std::vector<Engine::Ref<Engine::RectTransform>> lockState;

    void SetState(State state);
    State CurrentState() const { return current; }

private:
    State current = State::Empty;
};

} // namespace Tarvo::Velorun::UI
