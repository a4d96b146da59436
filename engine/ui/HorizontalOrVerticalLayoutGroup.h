#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// A row or a column. Along the line, children get their minimum to preferred size as room allows, and
// room beyond the preferred total goes to the flexible ones (force expand makes every child flexible);
// across it, a controlled child fills the padded rect (up to its preferred size unless flexible).
// Without size control children keep their size and are aligned inside the room they were given.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return gap; }
    void SetSpacing(float value);
    bool childControlWidth() const { return control[0]; }
    void SetChildControlWidth(bool value) { SetFlag(control[0], value); }
    bool childControlHeight() const { return control[1]; }
    void SetChildControlHeight(bool value) { SetFlag(control[1], value); }
    bool childForceExpandWidth() const { return expand[0]; }
    void SetChildForceExpandWidth(bool value) { SetFlag(expand[0], value); }
    bool childForceExpandHeight() const { return expand[1]; }
    void SetChildForceExpandHeight(bool value) { SetFlag(expand[1], value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : isVertical(vertical) {}

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(RectTransform* child, int axis) const;
    void CalculateAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    void SetFlag(bool& flag, bool value);

    float gap = 0.0f;
    bool control[2] = {false, false};
    bool expand[2] = {true, true};
    bool isVertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace Engine
