/*
 * Each row of a car's stat panel gets its current value as text and as an animated bar, scaled
 * against the best value for all cars.
 */
#include "src/widgets/CarSpecValuePanel.h"

#include "engine/ui/Text.h"
#include "src/progression/UpgradeCarHelper.h"

#include <string>

namespace Tarvo::Velorun::UI {

// 30 of 120 gives 0.25; without the casts, integer division would give 0.
float SpecFraction(int value, int maximum) {
    return maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0.0f;
}

void CarSpecValuePanel::SetCar(int carId) {
    for (const SpecViewsPair& pair : specBars) {
        const int value = UpgradeCarHelper::GetSpecValueCurrent(carId, pair.spec);
        const int maximum = UpgradeCarHelper::GetSpecValueMaxForAll(pair.spec);
        if (pair.ValueBar) pair.ValueBar->SetAnimated(SpecFraction(value, maximum), 1.0f);
        if (pair.ValueText) pair.ValueText->SetText(std::to_string(value));
    }
}

} // namespace Tarvo::Velorun::UI
