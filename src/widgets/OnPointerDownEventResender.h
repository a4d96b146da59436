#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "src/core/GameEvent.h"

namespace Tarvo::Velorun::UI {

// A touch area that reports the moment a finger lands on it, before any release (the start screen's
// "tap anywhere to race").
class OnPointerDownEventResender : public Engine::Behaviour, public Engine::IPointerDownHandler {
public:
    Events::GameEvent<> PointerDownEventTriggered;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
};

} // namespace Tarvo::Velorun::UI
