#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "src/core/GameEvent.h"
#include "src/widgets/AnimatedButton.h"

namespace Engine {
class Image;
class RectTransform;
}

namespace Tarvo::Velorun::UI {

// A pill switch: the knob slides to the right end over a green track when on, to the left over a grey one
// when off. A tap only reports OnClick; the owner decides the new state and sets it.
class ToggleAnimated : public Engine::Behaviour {
public:
    static constexpr float SlideDuration = 0.15f;
    static constexpr Engine::Color OnColor{0.208f, 0.78f, 0.349f, 1.0f};
    static constexpr Engine::Color OffColor{0.722f, 0.737f, 0.784f, 1.0f};

    Events::GameEvent<> OnClick;
    // Scene-set before the object wakes.
    Engine::Ref<AnimatedButton> clickBtn;
    Engine::Ref<Engine::RectTransform> knob;
    Engine::Ref<Engine::Image> track;
    // The knob's distance from the track's middle at either end.
    float knobTravel = 0.0f;

    bool IsOn() const { return isOn; }
    // Slides in real time while shown, so a paused game still shows the press; jumps while hidden.
    void SetToggle(bool value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClickButton();
    void ShowProgress(float onness);

    bool isOn = true;
    // 0 drawn off, 1 drawn on.
    float shown = 1.0f;
    bool subscribed = false;
};

} // namespace Tarvo::Velorun::UI
