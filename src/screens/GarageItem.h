#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "src/widgets/SelectableButton.h"

#include <memory>

namespace Engine {
class Image;
class RectTransform;
class Sprite;
}

namespace Tarvo::Velorun::UI {

// One item button of a garage grid: its icon and the locked, applied and new marks.
class GarageItem : public SelectableButton {
public:
    // The icon takes the sprite's own size.
    bool nativeSizeIcon = true;
    Engine::Ref<Engine::RectTransform> newIndicator;
    Engine::Ref<Engine::RectTransform> lockIndicator;
    Engine::Ref<Engine::RectTransform> appliedIndicator;
    Engine::Ref<Engine::Image> iconImg;

    int ItemID() const { return itemID; }
    void SetItemID(int id) { itemID = id; }
    // The setters redraw a mark only when its value changes.
    bool IsLocked() const { return isLocked; }
    void SetIsLocked(bool value);
    bool IsApplied() const { return isApplied; }
    void SetIsApplied(bool value);
    bool IsNew() const { return isNew; }
    void SetIsNew(bool value);

    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void SetIconColor(Engine::Color color);
    void SetLocked(bool value);
    void SetApplied(bool value);
    void SetNew(bool value);

private:
    int itemID = 0;
    bool isLocked = false;
    bool isApplied = false;
    bool isNew = false;
};

} // namespace Tarvo::Velorun::UI
