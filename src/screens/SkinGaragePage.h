#pragma once

#include "src/screens/GaragePage.h"

namespace Tarvo::Velorun::UI {

// The garage page of skins.
class SkinGaragePage : public GaragePage {
public:
    static constexpr const char* FallbackIcon = "UI/Sprites/IconStar";

    UnlockedItemData* ItemData() const override;
    void SpawnAllItems() override;
};

} // namespace Tarvo::Velorun::UI
