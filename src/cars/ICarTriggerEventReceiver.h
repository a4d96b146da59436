#pragma once

namespace Tarvo::Velorun {

class CarTrigger;

// Something another car's trigger volume tells when the two touch.
class ICarTriggerEventReceiver {
public:
    virtual ~ICarTriggerEventReceiver() = default;
    virtual void OnCarTriggerTriggered(CarTrigger& carTrigger) = 0;
};

} // namespace Tarvo::Velorun
