#pragma once

#include "src/screens/GaragePage.h"

namespace Tarvo::Velorun::UI {

// The garage page of cars: each car's base tier icon.
class CarGaragePage : public GaragePage {
public:
    static constexpr const char* FallbackIcon = "UI/Sprites/IconCar";

    UnlockedItemData* ItemData() const override;
    void SpawnAllItems() override;
};

} // namespace Tarvo::Velorun::UI
