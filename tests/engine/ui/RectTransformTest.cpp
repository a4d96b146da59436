/*
 * Checks the arithmetic that ties a rect's anchors, pivot, size delta and offsets to its place in
 * the parent, and what survives resizing, reparenting, rotation and scaling. Most tests hang a
 * child under the rect from Parent(), then compare the child's local values with numbers worked
 * out by hand. Values are read straight after the setters, with no frame or layout pass between,
 * so a rect must be up to date as soon as it or an ancestor changes.
 */
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiFixture.h"

#include <cmath>
#include <vector>

namespace {

using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

class RectTransformTest : public UiTest::UiFixture {
protected:
    // A 400 x 200 parent with its pivot at (0.25, 0.5): its rect runs from (-100, -100).
    RectTransform* Parent() {
        // The pivot is off centre on purpose of the numbers: 100 units lie left of it and 300
        // right, so confusing the pivot with the centre or a corner changes the x results.
        RectTransform* parent = MakeRect("parent");
        parent->SetPivot({0.25f, 0.5f});
        parent->SetSizeDelta({400, 200});
        return parent;
    }
};

// Compares each component within 0.001. The label names the quantity but not the table row, so a
// failing row has to be found from the expected values.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(RectTransformTest, RectFollowsAnchorsPivotSizeDeltaAndAnchoredPosition) {
    struct Case {
        // Anchors are fractions of the parent's rect and the pivot a fraction of the rect itself,
        // while sizeDelta and anchored are in local units.
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Vector2 rectMin, rectSize;  // in the parent's local space
    };
    // In the last row the anchor box runs 0..200 in x and -100..100 in y, so the size is 200 x
    // 210. The pivot (1, 0.5) lands at (200 + 3, 0), which puts the min corner at (203 - 200, 0 -
    // 105) = (3, -105).
    const std::vector<Case> cases = {
        // Equal anchors: sizeDelta is the size, the pivot sits at the anchor point plus anchored.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {50, -25}, {100, 50}},
        {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {-90, -80}, {100, 50}},
        {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {190, 30}, {100, 50}},
        // Stretched: the anchor box plus sizeDelta, the pivot's point of the box as reference.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-100, -100}, {400, 200}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {-90, -80}, {380, 160}},
        {{0, 0}, {1, 1}, {0, 1}, {-20, -40}, {0, 0}, {-100, -60}, {380, 160}},
        {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {-40, 30}, {5, 7}, {-75, 7}, {360, 30}},
        {{0.25f, 0}, {0.75f, 1}, {1, 0.5f}, {0, 10}, {3, 0}, {3, -105}, {200, 210}},
    };
    RectTransform* parent = Parent();
    for (const Case& c : cases) {
        RectTransform* rt = MakeRect(parent, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchored);
        const Engine::Rect r = rt->rect();
        ExpectNear({r.width, r.height}, c.rectSize, "size");
        // rect() is measured from the child's own pivot and localPosition from the parent's, so
        // their sum is the corner in the parent's space.
        ExpectNear(Vector2{rt->localPosition().x + r.x, rt->localPosition().y + r.y}, c.rectMin, "min corner");
        ExpectNear(rt->anchoredPosition(), c.anchored, "anchored position reads back");
    }
}

TEST_F(RectTransformTest, OffsetsMoveCornersAndRewriteSizeDeltaAndAnchoredPosition) {
    struct Case {
        Vector2 pivot, offsetMin, offsetMax;
        Vector2 sizeDelta, anchored;
    };
    // sizeDelta is offsetMax - offsetMin, and anchored is offsetMin + pivot * sizeDelta. First
    // row: -30 - 10 = -40 and 10 + 0.5 * -40 = -10 in x.
    const std::vector<Case> cases = {
        {{0.5f, 0.5f}, {10, 20}, {-30, -40}, {-40, -60}, {-10, -10}},
        {{0, 0}, {10, 20}, {-30, -40}, {-40, -60}, {10, 20}},
        {{1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
        {{0.5f, 0}, {-5, 0}, {5, 100}, {10, 100}, {0, 0}},
    };
    RectTransform* parent = Parent();
    for (const Case& c : cases) {
        // The size delta and position start out non-zero, so a setter that failed to rewrite them
        // would show.
        RectTransform* rt = MakeRect(parent, {0, 0}, {1, 1}, c.pivot, {50, 50}, {7, 7});
        rt->SetOffsetMin(c.offsetMin);
        rt->SetOffsetMax(c.offsetMax);
        ExpectNear(rt->sizeDelta(), c.sizeDelta, "sizeDelta");
        ExpectNear(rt->anchoredPosition(), c.anchored, "anchoredPosition");
        // Read after both setters ran: moving the max corner must leave the min corner where it
        // was put.
        ExpectNear(rt->offsetMin(), c.offsetMin, "offsetMin");
        ExpectNear(rt->offsetMax(), c.offsetMax, "offsetMax");
        const Engine::Rect r = rt->rect();
        // The corners sit at the parent's corners plus the offsets.
        ExpectNear(Vector2{rt->localPosition().x + r.x, rt->localPosition().y + r.y},
                   Vector2{-100, -100} + c.offsetMin, "min corner");
    }
}

TEST_F(RectTransformTest, ChildrenKeepAnchoredValuesWhenTheParentResizes) {
    RectTransform* parent = Parent();
    RectTransform* stretched = MakeRect(parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20});
    RectTransform* corner = MakeRect(parent, {1, 1}, {1, 1}, {1, 1}, {30, 30}, {-5, -5});
    // Stretched across a parent that is itself stretched, so its width is right only if the resize
    // travels down two levels.
    RectTransform* grandchild = MakeRect(stretched, {0, 0}, {1, 0}, {0, 0}, {0, 10});
    parent->SetSizeDelta({800, 400});
    EXPECT_EQ(stretched->rect().width, 780);
    EXPECT_EQ(stretched->rect().height, 380);
    EXPECT_EQ(grandchild->rect().width, 780);
    ExpectNear(corner->anchoredPosition(), {-5, -5}, "corner anchored position");
    // Parent rect now runs -200..600 in x, -200..200 in y: the corner element's pivot sits 5 in from its corner.
    ExpectNear({corner->localPosition().x, corner->localPosition().y}, {595, 195}, "corner pivot");
}

TEST_F(RectTransformTest, ScaleAndRotationApplyAroundThePivotAndReachChildren) {
    RectTransform* parent = MakeRect("parent");
    parent->SetSizeDelta({200, 100});
    parent->SetLocalPosition({500, 500, 0});
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalEulerAngles({0, 0, 90});
    RectTransform* child = MakeRect(parent, {1, 1}, {1, 1}, {1, 1}, {20, 10});
    Vector3 corners[4];
    child->GetWorldCorners(corners);
    // The child's corner is the parent's top right (100, 50) in parent space: scaled by 2 and turned a
    // quarter anticlockwise about the parent's pivot.
    EXPECT_NEAR(corners[2].x, 500 - 100, 1e-3f);
    // Worked through: (100, 50) scaled is (200, 100), turned is (-100, 200), and the parent's
    // position (500, 500) is added last. Corner 2 is the top right and corner 0 the bottom left,
    // which is (80, 40) in parent space.
    EXPECT_NEAR(corners[2].y, 500 + 200, 1e-3f);
    EXPECT_NEAR(corners[0].x, 500 - 80, 1e-3f);
    EXPECT_NEAR(corners[0].y, 500 + 160, 1e-3f);

    Vector2 local;
    // Runs the same corner backwards, from (400, 700) to (100, 50). The assertion stops the test
    // before local is read if the conversion fails.
    ASSERT_TRUE(Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {400, 700}, local));
    ExpectNear(local, {100, 50}, "screen point back to local");
    // In parent space (410, 680) is (90, 45), inside the child's 80..100 by 40..50. The point
    // below, (390, 680), becomes (90, 55) and misses only in y.
    EXPECT_TRUE(Engine::RectTransformUtility::RectangleContainsScreenPoint(child, {410, 680}));
    EXPECT_FALSE(Engine::RectTransformUtility::RectangleContainsScreenPoint(child, {390, 680}));
}

TEST_F(RectTransformTest, ReparentingKeepsWorldPositionOrLocalValues) {
    RectTransform* a = Parent();
    RectTransform* b = MakeRect("b");
    b->SetSizeDelta({300, 300});
    b->SetLocalPosition({1000, 0, 0});
    for (bool worldStays : {true, false}) {
        // A new child each pass, because the previous one now belongs to b.
        RectTransform* child = MakeRect(a, {0, 0}, {0, 0}, {0.5f, 0.5f}, {40, 40}, {60, 70});
        const Vector3 world = child->position();
        child->SetParent(b, worldStays);
        if (worldStays) {
            EXPECT_NEAR((child->position() - world).magnitude(), 0.0f, 1e-3f);
            // Anchored to b's bottom left (-150, -150), offset to where it was.
            ExpectNear(child->anchoredPosition(), {world.x - 1000 + 150, world.y + 150}, "moved anchored");
        } else {
            ExpectNear(child->anchoredPosition(), {60, 70}, "kept anchored");
            // With the local values kept, the child sits at (60, 70) from b's bottom left corner:
            // -150 + 60 = -90 and -150 + 70 = -80.
            ExpectNear({child->localPosition().x, child->localPosition().y}, {-90, -80}, "local");
        }
    }
}

TEST_F(RectTransformTest, AddingARectTransformReplacesTheTransformInPlace) {
    RectTransform* parent = Parent();
    auto* first = Engine::GameObject::Create("first");
    auto* object = Engine::GameObject::Create("second");
    first->transform()->SetParent(parent, false);
    object->transform()->SetParent(parent, false);
    // Moved ahead of its sibling so that a replacement appended at the end of the child list would
    // be noticed below.
    object->transform()->SetSiblingIndex(0);
    object->transform()->SetLocalPosition({5, 6, 0});
    auto* rt = object->AddComponent<RectTransform>();
    // The object's transform is now a different component, so a Transform pointer fetched before
    // AddComponent must not be used as the object's transform.
    EXPECT_EQ(object->transform(), rt);
    EXPECT_EQ(object->GetComponent<RectTransform>(), rt);
    // Exactly one transform may remain; the old one must not be listed beside the new.
    EXPECT_EQ(object->GetComponents<Engine::Transform>().size(), 1u);
    EXPECT_EQ(rt->parent(), parent);
    EXPECT_EQ(rt->GetSiblingIndex(), 0);
    EXPECT_EQ(parent->childCount(), 2);
    ExpectNear(rt->anchoredPosition(), {5, 6}, "the local position becomes the anchored position");
}

} // namespace
