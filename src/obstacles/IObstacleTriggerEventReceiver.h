#pragma once

namespace Tarvo::Velorun {

class ObstacleTrigger;

// Something an obstacle's trigger volume tells when it is touched.
class IObstacleTriggerEventReceiver {
public:
    virtual ~IObstacleTriggerEventReceiver() = default;
    virtual bool IsPlayer() const = 0;
    virtual void OnObstacleTriggerTriggered(ObstacleTrigger& obstacleTrigger) = 0;
};

} // namespace Tarvo::Velorun
