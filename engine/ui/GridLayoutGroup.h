#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in cells of one size, filled from a start corner along the start axis; the column or row count
// is fixed or as many as fit. The block of used cells is aligned inside the padded rect.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cell; }
    void SetCellSize(Vector2 value);
    Vector2 spacing() const { return gap; }
    void SetSpacing(Vector2 value);
    Corner startCorner() const { return corner; }
    void SetStartCorner(Corner value);
    Axis startAxis() const { return axis; }
    void SetStartAxis(Axis value);
    Constraint constraint() const { return rule; }
    void SetConstraint(Constraint value);
    int constraintCount() const { return count; }
    void SetConstraintCount(int value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override {}
    // Both axes at once, after the horizontal pass has sized this rect.
    void SetLayoutVertical() override;

private:
    int FittingCount(int axisIndex) const;

    Vector2 cell{100.0f, 100.0f};
    Vector2 gap;
    Corner corner = Corner::UpperLeft;
    Axis axis = Axis::Horizontal;
    Constraint rule = Constraint::Flexible;
    int count = 2;
};

} // namespace Engine
