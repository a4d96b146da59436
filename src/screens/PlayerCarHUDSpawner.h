#pragma once

#include "src/screens/CarHUDSpawner.h"

namespace Tarvo::Velorun::UI {

// The player's car's spawner: with the global game parameter ShowPlayerPlaceHud off, the player's own
// car never carries a place billboard (its templates are dropped for good); its other billboards stay.
class PlayerCarHUDSpawner : public CarHUDSpawner {
public:
    using CarHUDSpawner::CarHUDSpawner;

    void OnEnable() override;
};

} // namespace Tarvo::Velorun::UI
