/*
 * Keeps the state of one garage item and shows or hides its marks to match. SetIsLocked,
 * SetIsApplied and SetIsNew compare with the stored flag, store the new value and then draw;
 * SetLocked, SetApplied and SetNew only draw.
 */
#include "src/screens/GarageItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace Tarvo::Velorun::UI {
namespace {

void Show(const Engine::Ref<Engine::RectTransform>& mark, bool visible) {
    if (mark) mark->gameObject()->SetActive(visible);
}

} // namespace

void GarageItem::SetIsLocked(bool value) {
    // The flag starts false, so SetIsLocked(false) on a fresh item leaves the indicator as the
    // template has it.
    if (value == isLocked) return;
    isLocked = value;
    SetLocked(value);
}

void GarageItem::SetIsApplied(bool value) {
    if (value == isApplied) return;
    isApplied = value;
    SetApplied(value);
}

void GarageItem::SetIsNew(bool value) {
    if (value == isNew) return;
    isNew = value;
    SetNew(value);
}

void GarageItem::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (!iconImg) return;
    // Taken before the move below empties sprite.
    const Engine::Sprite* shown = sprite.get();
    iconImg->SetSprite(std::move(sprite));
    // A 200 by 100 pixel sprite at 100 pixels per unit gives a size of 2 by 1.
    if (nativeSizeIcon && shown && shown->pixelsPerUnit() > 0.0f) {
        const Engine::Rect& pixels = shown->rect();
        iconImg->rectTransform()->SetSizeDelta(Engine::Vector2{pixels.width, pixels.height} * (1.0f / shown->pixelsPerUnit()));
    }
}

void GarageItem::SetIconColor(Engine::Color color) {
    if (iconImg) iconImg->SetColor(color);
}

void GarageItem::SetLocked(bool value) { Show(lockIndicator, value); }
void GarageItem::SetApplied(bool value) { Show(appliedIndicator, value); }
void GarageItem::SetNew(bool value) { Show(newIndicator, value); }

} // namespace Tarvo::Velorun::UI
