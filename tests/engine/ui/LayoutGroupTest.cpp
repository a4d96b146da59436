/*
 * Checks where layout groups put their children by comparing finished positions with worked
 * numbers. Each test builds a parent rect with equally sized children, adds a row, column or grid
 * component, configures it, lays it out and compares the result. The row, column and grid tests
 * read positions through Placements, which forces the rebuild itself and turns each child into a
 * string, so a failure prints readable coordinates. The size fitter test calls RebuildPending
 * instead, so it also depends on the earlier changes having queued a rebuild.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "tests/engine/ui/UiFixture.h"

#include <string>
#include <vector>

namespace {

using Engine::RectTransform;
using Engine::TextAnchor;
using Engine::Vector2;

class LayoutGroupTest : public UiTest::UiFixture {
protected:
    RectTransform* Group(Vector2 size, int children, Vector2 childSize) {
        // The pivot is in the centre, so a 400 x 100 group has a rect from (-200, -50) to (200,
        // 50); Placements has to take that origin away again.
        RectTransform* group = MakeRect(nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, size);
        for (int i = 0; i < children; ++i) MakeRect(group, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, childSize);
        return group;
    }
    // Each child as "left,top widthxheight", measured from the group's top left corner.
    static std::vector<std::string> Placements(RectTransform* group) {
        // The layout has to be done before the rects and positions below are read, or they would
        // show the state before the group was configured.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        const Engine::Rect g = group->rect();
        std::vector<std::string> out;
        for (int i = 0; i < group->childCount(); ++i) {
            auto* child = static_cast<RectTransform*>(group->GetChild(i));
            const Engine::Rect r = child->rect();
            // localPosition is the child's pivot in the group's space, and r.x is its left edge
            // seen from that pivot. With g.x = -200, a 50 wide child centred at x = -165 gives
            // -165 - 25 + 200 = 10.
            const float left = child->localPosition().x + r.x - g.x;
            // Local y grows upward but the strings count down from the top edge. In a 100 high
            // group, a 40 high child at y = 25 gives 50 - (25 - 20 + 40) = 5.
            const float top = g.y + g.height - (child->localPosition().y + r.y + r.height);
            // Rounding hides float noise, and with it a placement error of less than half a unit.
            out.push_back(std::to_string(static_cast<int>(std::round(left))) + "," +
                          std::to_string(static_cast<int>(std::round(top))) + " " +
                          std::to_string(static_cast<int>(std::round(r.width))) + "x" +
                          std::to_string(static_cast<int>(std::round(r.height))));
        }
        return out;
    }
};

TEST_F(LayoutGroupTest, RowPlacesChildrenByPaddingSpacingAlignmentControlAndExpand) {
    struct Case {
        const char* what;
        bool controlWidth, controlHeight, expandWidth, expandHeight;
        TextAnchor alignment;
        std::vector<std::string> placements;
    };
    // A 400 x 100 row, padding 10 left and right and 5 top and bottom, spacing 10, three 50 x 40 children.
    const std::vector<Case> cases = {
        {"packed left", false, false, false, false, TextAnchor::UpperLeft, {"10,5 50x40", "70,5 50x40", "130,5 50x40"}},
        {"packed right", false, false, false, false, TextAnchor::LowerRight,
         {"220,55 50x40", "280,55 50x40", "340,55 50x40"}},
        {"expanded cells, children keep size", false, false, true, true, TextAnchor::MiddleCenter,
         {"45,30 50x40", "175,30 50x40", "305,30 50x40"}},
        {"controlled and expanded", true, true, true, true, TextAnchor::UpperLeft,
         {"10,5 120x90", "140,5 120x90", "270,5 120x90"}},
        // Controlled without expand and with no preferred size: nothing to give them.
        {"controlled, nothing preferred", true, true, false, false, TextAnchor::UpperLeft,
         {"10,5 0x0", "20,5 0x0", "30,5 0x0"}},
    };
    // Packed right, the children take 3 * 50 + 2 * 10 = 170 and start at 400 - 10 - 170 = 220.
    // Expanded, each cell gets (380 - 20) / 3 = 120, so a centred 50 wide child starts at 10 + 35
    // = 45 and the next one 120 + 10 further on.
    for (const Case& c : cases) {
        // Each case gets a new group, since a case that controls the child size rewrites it.
        RectTransform* group = Group({400, 100}, 3, {50, 40});
        auto* row = group->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
        row->SetPadding({10, 10, 5, 5});
        row->SetSpacing(10);
        row->SetChildControlWidth(c.controlWidth);
        row->SetChildControlHeight(c.controlHeight);
        row->SetChildForceExpandWidth(c.expandWidth);
        row->SetChildForceExpandHeight(c.expandHeight);
        row->SetChildAlignment(c.alignment);
        EXPECT_EQ(Placements(group), c.placements) << c.what;
    }
}

TEST_F(LayoutGroupTest, ColumnUsesPreferredSizesAndSkipsInactiveAndIgnoredChildren) {
    RectTransform* group = Group({100, 400}, 5, {50, 40});
    auto* column = group->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    column->SetPadding({5, 5, 5, 5});
    column->SetSpacing(10);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildAlignment(TextAnchor::UpperCenter);
    // Entries 2 and 3 belong to the children that are left out below, one by being inactive and
    // one by ignoring layout.
    const float heights[5] = {20, 30, 0, 0, 50};
    for (int i = 0; i < 5; ++i)
        group->GetChild(i)->gameObject()->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(heights[i]);
    group->GetChild(2)->gameObject()->SetActive(false);
    group->GetChild(3)->gameObject()->GetComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    const auto placed = Placements(group);
    // Placements lists skipped children too, so the last child is still index 4. Left is 5 + (90 -
    // 50) / 2 = 25. The tops are 5, then 5 + 20 + 10 = 35, then 35 + 30 + 10 = 75: the skipped
    // pair adds neither height nor spacing.
    EXPECT_EQ(placed[0], "25,5 50x20");
    EXPECT_EQ(placed[1], "25,35 50x30");
    EXPECT_EQ(placed[4], "25,75 50x50");
    EXPECT_EQ(column->preferredHeight(), 5 + 20 + 10 + 30 + 10 + 50 + 5);
}

TEST_F(LayoutGroupTest, GridFillsCellsFromItsStartCornerAlongItsStartAxis) {
    using Grid = Engine::GridLayoutGroup;
    struct Case {
        Grid::Corner corner;
        Grid::Axis axis;
        Grid::Constraint constraint;
        TextAnchor alignment;
        std::vector<std::string> placements;
    };
    // Five 100 x 50 cells with spacing 10 in a 340 x 200 rect: three columns fit.
    const std::vector<Case> cases = {
        {Grid::Corner::UpperLeft, Grid::Axis::Horizontal, Grid::Constraint::Flexible, TextAnchor::UpperLeft,
         {"0,0 100x50", "110,0 100x50", "220,0 100x50", "0,60 100x50", "110,60 100x50"}},
        {Grid::Corner::LowerRight, Grid::Axis::Horizontal, Grid::Constraint::Flexible, TextAnchor::UpperLeft,
         {"220,60 100x50", "110,60 100x50", "0,60 100x50", "220,0 100x50", "110,0 100x50"}},
        {Grid::Corner::UpperLeft, Grid::Axis::Vertical, Grid::Constraint::FixedColumnCount, TextAnchor::UpperLeft,
         {"0,0 100x50", "0,60 100x50", "0,120 100x50", "110,0 100x50", "110,60 100x50"}},
        {Grid::Corner::UpperLeft, Grid::Axis::Horizontal, Grid::Constraint::Flexible, TextAnchor::MiddleCenter,
         {"10,45 100x50", "120,45 100x50", "230,45 100x50", "10,105 100x50", "120,105 100x50"}},
    };
    // The start corner is a corner of the block of cells, not of the rect: with LowerRight and
    // UpperLeft alignment the 320 x 110 block still begins at 0,0 and its first cell is at 220,60.
    // MiddleCenter shifts the block by (340 - 320) / 2 = 10 and (200 - 110) / 2 = 45.
    for (const Case& c : cases) {
        // The children start at 10 x 10, so the expected 100 x 50 can only come from the cell
        // size.
        RectTransform* group = Group({340, 200}, 5, {10, 10});
        auto* grid = group->gameObject()->AddComponent<Grid>();
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 10});
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetConstraint(c.constraint);
        // Matters just for the FixedColumnCount case, where two columns for five cells make three
        // rows. The Flexible cases still expect three columns.
        grid->SetConstraintCount(2);
        grid->SetChildAlignment(c.alignment);
        EXPECT_EQ(Placements(group), c.placements);
    }
}

} // namespace

namespace {

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsAColumnToItsChildrenAndBack) {
    // A scroll list's content: a column of 100 high children that sizes itself to them.
    Engine::RectTransform* group = Group({300, 10}, 3, {100, 100});
    auto* column = group->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    column->SetPadding({0, 0, 20, 20});
    column->SetSpacing(10);
    column->SetChildForceExpandHeight(false);
    group->gameObject()->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    Engine::LayoutRebuilder::RebuildPending();
    // The 20s are the top and bottom padding, so the height goes from 10 to 360. The width keeps
    // its 300 because only a vertical fit was set.
    EXPECT_EQ(group->rect().height, 20 + 3 * 100 + 2 * 10 + 20);
    EXPECT_EQ(group->rect().width, 300);
    group->GetChild(0)->gameObject()->SetActive(false);
    Engine::LayoutRebuilder::RebuildPending();
    // Hiding one child takes away its 100 and one gap of 10: 360 - 110 = 250.
    EXPECT_EQ(group->rect().height, 20 + 2 * 100 + 10 + 20);
}

} // namespace
