#pragma once

namespace Tarvo::Velorun {

class ObstacleTrigger;

// Whatever drives into obstacle trigger volumes (a car's trigger) and wants to hear about it.
class IObstacleTriggerEventReceiver {
public:
    virtual ~IObstacleTriggerEventReceiver() = default;
    virtual bool IsPlayer() const = 0;
    virtual void OnObstacleTriggerTriggered(ObstacleTrigger* obstacleTrigger) = 0;
};

} // namespace Tarvo::Velorun
