#pragma once

#include "src/progression/EUnlockableItemType.h"

namespace Engine {
class Image;
}

namespace Tarvo::Velorun::UI {

// Puts an unlockable item's icon from its bank on an image, in the item's tint or untinted. An icon that
// cannot be loaded shows a stand-in of the set, with one error line.
class ItemIcon {
public:
    static constexpr const char* FallbackCar = "UI/Sprites/IconCar";
    static constexpr const char* FallbackCosmetic = "UI/Sprites/IconGift";

    static void Show(Engine::Image* image, EUnlockableItemType type, int itemId, bool tinted);
};

} // namespace Tarvo::Velorun::UI
