#pragma once

#include "src/core/Action.h"
#include "src/core/IUpdatable.h"

#include <utility>

namespace Tarvo {

// Calls its action with the delta on every update; never asks to be removed.
class CallActionOnUpdate : public IUpdatable {
public:
    explicit CallActionOnUpdate(Action<float> action) : m_Action(std::move(action)) {}

    bool CanBeRemovedFromUpdate() const override { return false; }
    void UpdateObject(float deltaTime) override { m_Action(deltaTime); }

private:
    Action<float> m_Action;
};

} // namespace Tarvo
