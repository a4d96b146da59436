/*
 * Looks up an item's icon path and tint by type and id, then sets sprite, color and aspect on the
 * image.
 */
#include "src/screens/ItemIcon.h"

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "src/widgets/FallbackSprite.h"
#include "src/progression/UnlockItemTypeExtensions.h"

#include <string>

namespace Tarvo::Velorun::UI {

void ItemIcon::Show(Engine::Image* image, EUnlockableItemType type, int itemId, bool tinted) {
    if (!image) return;
    // Stays white unless the lookup below supplies a tint.
    Engine::Color tint = Engine::Color::white();
    const std::string path = UnlockItemTypeExtensions::GetItemIcon(type, itemId, tint);
    const char* fallback = type == EUnlockableItemType::Car ? FallbackCar : FallbackCosmetic;
    image->SetSprite(FallbackSprite::Load(path, fallback, "Icon of " + ToString(type) + " " + std::to_string(itemId)));
    // Untinted also writes white, so a reused image loses its earlier tint.
    image->SetColor(tinted ? tint : Engine::Color::white());
    image->SetPreserveAspect(true);
}

} // namespace Tarvo::Velorun::UI
