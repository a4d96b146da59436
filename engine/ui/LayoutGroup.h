#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/text/TextGenerationSettings.h"
#include "engine/ui/LayoutInterfaces.h"

#include <vector>

namespace Engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Places its active children inside its rect less the padding. Children are placed from the top left
// (anchors at the parent's top left), so a group's output reads the same whatever the child's anchors were.
// Changing a setting marks the layout; it runs before the next hit test or draw.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& padding() const { return pad; }
    void SetPadding(RectOffset value);
    TextAnchor childAlignment() const { return alignment; }
    void SetChildAlignment(TextAnchor value);

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return total[0].min; }
    float preferredWidth() const override { return total[0].preferred; }
    float flexibleWidth() const override { return total[0].flexible; }
    float minHeight() const override { return total[1].min; }
    float preferredHeight() const override { return total[1].preferred; }
    float flexibleHeight() const override { return total[1].flexible; }

protected:
    struct Totals {
        float min = 0, preferred = 0, flexible = 0;
    };
    void OnAttached() override;
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void SetDirty();
    RectTransform* rectTransform() const;
    // 0 for the left or top, 0.5 for the middle, 1 for the right or bottom.
    float AlignmentOnAxis(int axis) const;
    // Where a block of this size (padding not included) starts, from the left or top edge.
    float StartOffset(int axis, float requiredSpace) const;
    // Anchors the child at the top left and places it `pos` in from the left (axis 0) or the top (axis 1).
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    float RectSize(int axis) const;

    std::vector<RectTransform*> rectChildren;
    Totals total[2];

private:
    RectOffset pad;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

// Lets a child of a layout group say what size it wants, or stay out of the layout.
class LayoutElement : public Behaviour, public ILayoutElement {
public:
    bool ignoreLayout() const { return ignore; }
    void SetIgnoreLayout(bool value);
    void SetMinWidth(float value) { Set(sizes[0], value); }
    void SetPreferredWidth(float value) { Set(sizes[1], value); }
    void SetFlexibleWidth(float value) { Set(sizes[2], value); }
    void SetMinHeight(float value) { Set(sizes[3], value); }
    void SetPreferredHeight(float value) { Set(sizes[4], value); }
    void SetFlexibleHeight(float value) { Set(sizes[5], value); }
    float minWidth() const override { return sizes[0]; }
    float preferredWidth() const override { return sizes[1]; }
    float flexibleWidth() const override { return sizes[2]; }
    float minHeight() const override { return sizes[3]; }
    float preferredHeight() const override { return sizes[4]; }
    float flexibleHeight() const override { return sizes[5]; }
    int layoutPriority() const override { return 1; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Set(float& field, float value);
    void SetDirty();

    float sizes[6] = {-1, -1, -1, -1, -1, -1};
    bool ignore = false;
};

// What a layout reads of an element: its highest-priority opinions, zero where nobody has one.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    // Never below the minimum.
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static bool IgnoresLayout(const RectTransform* rect);
};

} // namespace Engine
