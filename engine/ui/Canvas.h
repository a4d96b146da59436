#pragma once

#include "engine/core/Behaviour.h"

#include <vector>

namespace Engine {

class RectTransform;

// The root of a tree of interface elements, drawn over the 3D view (screen-space overlay). A root canvas
// covers the screen: its rect is the screen size divided by the scale factor, so its world space is screen
// pixels. Canvases draw and take the pointer in sort order (higher on top, then the one enabled later);
// a nested canvas sorts on its own only when it overrides sorting.
class Canvas : public Behaviour {
public:
    int sortingOrder() const { return order; }
    void SetSortingOrder(int value);
    bool overrideSorting() const { return ownSorting; }
    void SetOverrideSorting(bool value) { ownSorting = value; }
    // Screen pixels per canvas unit; a canvas scaler on the object sets it.
    float scaleFactor() const { return factor; }
    void SetScaleFactor(float value);

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // A root canvas, or a nested one that overrides sorting.
    bool sortsOnItsOwn() const { return ownSorting || isRootCanvas(); }
    RectTransform* rectTransform() const;

    // Sorted back to front; only enabled canvases. Kept, not rebuilt per call.
    static const std::vector<Canvas*>& SortedCanvases();
    // Root canvases take the screen size and their scaler's factor; nothing changes when nothing moved.
    static void FitAllToScreen();
    // Fits the canvases and runs pending layout now.
    static void ForceUpdateCanvases();

protected:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitToScreen();

    int order = 0;
    bool ownSorting = false;
    float factor = 1.0f;
    unsigned enableSerial = 0;
};

} // namespace Engine
