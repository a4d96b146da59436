/*
 * Sizes and places children in a grid of equal cells. The horizontal input pass gathers the
 * children and offers a width, the vertical one turns a column count into a height, and
 * SetLayoutVertical positions both axes in one go. They share rectChildren and total from the base
 * class, so the horizontal input pass has to run first. Setters only store a value and mark the
 * layout.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>

namespace Engine {

void GridLayoutGroup::SetCellSize(Vector2 value) {
    cell = value;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 value) {
    gap = value;
    SetDirty();
}
void GridLayoutGroup::SetStartCorner(Corner value) {
    corner = value;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis value) {
    axis = value;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint value) {
    rule = value;
    SetDirty();
}
// Kept at 1 or more because the layout passes divide by it.
void GridLayoutGroup::SetConstraintCount(int value) {
    count = std::max(1, value);
    SetDirty();
}

// A line of n cells has n - 1 gaps, so one gap is added to the room before dividing. With room
// 320, cells of 100 and gaps of 10, 330 / 110 gives 3. A rect too small for one cell still gets
// one.
int GridLayoutGroup::FittingCount(int i) const {
    const float step = cell[i] + gap[i];
    if (step <= 0.0f) return INT_MAX;
    const float room = RectSize(i) - (i == 0 ? padding().horizontal() : padding().vertical());
    // A hair of slack so an exact fit is not lost to rounding.
    return std::max(1, Mathf::FloorToInt((room + gap[i] + 0.001f) / step));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren.size());
    int minColumns = 1, preferredColumns = 1;
    if (rule == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = count;
    } else if (rule == Constraint::FixedRowCount) {
        minColumns = preferredColumns = std::max(1, (n + count - 1) / count);
    } else {
        // Flexible grids prefer a roughly square shape: 10 children ask for 4 columns, while the
        // minimum stays at one.
        preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    }
    auto width = [this](int columns) { return padding().horizontal() + (cell.x + gap.x) * columns - gap.x; };
    total[0] = {width(minColumns), width(preferredColumns), -1.0f};
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren.size());
    int rows = 1;
    if (rule == Constraint::FixedColumnCount) {
        rows = (n + count - 1) / count;
    } else if (rule == Constraint::FixedRowCount) {
        rows = count;
    } else {
        // Reads the rect's actual width, so the horizontal layout must already be applied or the
        // row count comes from a stale width.
        const int columns = FittingCount(0);
        rows = (n + columns - 1) / columns;
    }
    const float height = padding().vertical() + (cell.y + gap.y) * rows - gap.y;
    total[1] = {height, height, -1.0f};
}

void GridLayoutGroup::SetLayoutVertical() {
    const int n = static_cast<int>(rectChildren.size());
    if (n == 0) return;
    int columns = 1, rows = 1;
    if (rule == Constraint::FixedColumnCount) {
        columns = count;
        rows = (n + columns - 1) / columns;
    } else if (rule == Constraint::FixedRowCount) {
        rows = count;
        columns = (n + rows - 1) / rows;
    } else {
        columns = FittingCount(0);
        rows = FittingCount(1);
    }
    const bool byRows = axis == Axis::Horizontal;
    const int perLine = byRows ? columns : rows;
    const int lines = (n + perLine - 1) / perLine;
    // Only cells in use count towards the aligned block: 3 children where 5 columns fit make a
    // block 3 wide, which then centres properly.
    const int usedColumns = byRows ? std::clamp(columns, 1, n) : std::clamp(columns, 1, lines);
    const int usedRows = byRows ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, n);
    const Vector2 required{usedColumns * cell.x + (usedColumns - 1) * gap.x, usedRows * cell.y + (usedRows - 1) * gap.y};
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    const bool fromRight = corner == Corner::UpperRight || corner == Corner::LowerRight;
    const bool fromBottom = corner == Corner::LowerLeft || corner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x = byRows ? i % perLine : i / perLine;
        int y = byRows ? i / perLine : i % perLine;
        // Mirrors inside the used block, so with 3 used columns, column 0 becomes 2.
        if (fromRight) x = usedColumns - 1 - x;
        if (fromBottom) y = usedRows - 1 - y;
        SetChildAlongAxis(rectChildren[static_cast<size_t>(i)], 0, start.x + (cell.x + gap.x) * x, cell.x);
        SetChildAlongAxis(rectChildren[static_cast<size_t>(i)], 1, start.y + (cell.y + gap.y) * y, cell.y);
    }
}

} // namespace Engine
