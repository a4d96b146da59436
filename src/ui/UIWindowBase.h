#pragma once

#include "engine/core/Behaviour.h"
#include "src/core/Action.h"
#include "src/ui/UIWindowParameters.h"

#include <memory>
#include <string>

namespace Tarvo::Velorun::UI {

// A screen or popup under the interface canvas. Shown means its object is active; windows that animate
// override that (UIAnimatedWindowBase).
class UIWindowBase : public Engine::Behaviour {
public:
    // Path of the clip played whenever the window is shown; empty for none.
    std::string soundOnShowing;

    virtual bool IsShowed() const;
    // Playing its hide: still drawn, already on its way out.
    virtual bool IsHiding() const { return false; }
    virtual void Disable();
    virtual void Show(std::shared_ptr<UIWindowParameters> parameters);
    virtual void ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters);
    virtual void Hide();
    virtual void Hide(Action<> onHiddenCallback);
    virtual void SetupCamera();

    bool IsActive() const;

private:
    void PlaySoundOnShowing() const;
};

} // namespace Tarvo::Velorun::UI
