#include "src/screens/ItemIcon.h"

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "src/progression/UnlockItemTypeExtensions.h"

#include <string>

namespace Tarvo::Velorun::UI {

void ItemIcon::Show(Engine::Image* image, EUnlockableItemType type, int itemId, bool tinted) {
    if (!image) return;
    Engine::Color tint = Engine::Color::white();
    const std::string path = UnlockItemTypeExtensions::GetItemIcon(type, itemId, tint);
    std::shared_ptr<Engine::Sprite> sprite = path.empty() ? nullptr : Engine::Sprite::Load(path);
    if (!sprite) {
        const char* fallback = type == EUnlockableItemType::Car ? FallbackCar : FallbackCosmetic;
        Engine::Debug::LogError("No icon at '" + path + "' for item " + std::to_string(itemId) + " (" + ToString(type) + "); showing " + fallback);
        sprite = Engine::Sprite::Load(fallback);
    }
    image->SetSprite(std::move(sprite));
    image->SetColor(tinted ? tint : Engine::Color::white());
    image->SetPreserveAspect(true);
}

} // namespace Tarvo::Velorun::UI
