#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "src/core/Action.h"
#include "src/core/GameEvent.h"

namespace Engine {
class Text;
}

namespace Tarvo::Velorun::UI {

// A counter label for one of the profile's amounts. In automatic mode it follows the profile while enabled;
// in manual mode it shows only what it is told, so a screen can count a reward up before the total.
class PlayerAmountIndicatorBase : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> currencyLabel;

    bool ManualUpdateMode() const { return manualUpdateMode; }
    // While the object is inactive only the flag changes; enabling it later acts on the flag.
    void SetManualUpdateModeState(bool manualUpdateMode);

    // A plain decimal number, in tabular figures.
    void SetValue(int amount);
    // Counts over `duration` seconds of game time, writing every step, in either mode. Calls run side by side.
    void SetValueAnimated(int fromAmount, int toAmount, float duration);

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The profile's amount; 0, with an error, before the profile is loaded.
    virtual int ProfileAmount() const = 0;
    virtual Events::GameEvent<int>& AmountChanged() const = 0;
    // The subclass's named handler, subscribed to AmountChanged.
    virtual Action<int> AmountChangedHandler() = 0;

private:
    void Follow();
    void StopFollowing();

    bool manualUpdateMode = false;
    bool subscribed = false;
};

} // namespace Tarvo::Velorun::UI
