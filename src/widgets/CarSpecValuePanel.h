#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "src/progression/Spec.h"
#include "src/widgets/RectProgressBar.h"

#include <vector>

namespace Engine {
class Text;
}

namespace Tarvo::Velorun::UI {

// A car's three stats as bars against the best value any car reaches, with the number beside each.
class CarSpecValuePanel : public Engine::Behaviour {
public:
    struct SpecViewsPair {
        Spec spec = Spec::Handling;
        Engine::Ref<RectProgressBar> ValueBar;
        Engine::Ref<Engine::Text> ValueText;
    };

    std::vector<SpecViewsPair> specBars;

    void SetCar(int carId);
};

// value / maximum, 0 when no car has the stat at all.
float SpecFraction(int value, int maximum);

} // namespace Tarvo::Velorun::UI
