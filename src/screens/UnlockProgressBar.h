#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "src/core/Action.h"
#include "src/progression/EUnlockableItemType.h"
#include "src/widgets/FormattedLabel.h"

#include <vector>

namespace Engine {
class Slider;
}

namespace Tarvo::Velorun::UI {

// The bar toward the next unlockable item: one slider per item kind, of which only the current kind's
// shows, and the percentage beside it.
class UnlockProgressBar : public Engine::Behaviour {
public:
    struct ItemTypeSliderPair {
        EUnlockableItemType Type = EUnlockableItemType::Car;
        Engine::Ref<Engine::Slider> Slider;
    };

    Engine::Ref<FormattedLabel> progressTxt;
    std::vector<ItemTypeSliderPair> typeToSliderPairs;

    // The first slider of that kind becomes current; only it is shown.
    void SetType(EUnlockableItemType type);
    // Shows start at once, then fills to finish over duration (in-sine), the label following in whole
    // percent; onFinish when the fill ends. A new fill replaces one still running, whose onFinish is dropped.
    void SetProgressAnimated(float start, float finish, float duration, Action<> onFinish);

    Engine::Slider* CurrentSlider() const { return currentSlider.Get(); }

private:
    void ShowValue(float value);

    Engine::Ref<Engine::Slider> currentSlider;
};

} // namespace Tarvo::Velorun::UI
