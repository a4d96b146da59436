/*
 * Runs ContentSizeFitterWithScale through a table of cases and compares the slot's size after one
 * frame. On a fitted axis the result is the largest child size times its scale, with inactive
 * children left out. An unconstrained axis keeps its size, and so does one where that result would
 * be zero.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/widgets/ContentSizeFitterWithScale.h"
#include "tests/src/widgets/WidgetsFixture.h"

#include <vector>

namespace WidgetsTest {
namespace {

using Engine::Vector2;
using Fit = Tarvo::Velorun::UI::ContentSizeFitterWithScale::FitMode;

TEST_F(WidgetsFixture, ContentSizeFitterWithScaleTakesTheLargestScaledActiveChildPerAxis) {
    struct Tracked {
        Vector2 size;
        float scale;
        bool active;
    };
    struct Case {
        const char* what;
        Fit horizontal, vertical;
        std::vector<Tracked> tracked;
        Vector2 expected;
    };
    const Vector2 start{50, 60};
    // In "scale counts" the second child measures 80 x 2 = 160 by 30 x 2 = 60, which beats the
    // first child's 100 by 40 on both axes.
    const Case cases[] = {
        {"both axes", Fit::PreferredSize, Fit::PreferredSize, {{{100, 40}, 1, true}, {{80, 90}, 1, true}}, {100, 90}},
        {"scale counts", Fit::PreferredSize, Fit::PreferredSize, {{{100, 40}, 1, true}, {{80, 30}, 2, true}}, {160, 60}},
        {"hidden ones do not", Fit::PreferredSize, Fit::PreferredSize, {{{100, 40}, 1, true}, {{300, 300}, 1, false}}, {100, 40}},
        {"one axis only", Fit::Unconstrained, Fit::PreferredSize, {{{100, 40}, 1, true}}, {50, 40}},
        {"nothing shown keeps the size", Fit::PreferredSize, Fit::PreferredSize, {{{100, 40}, 1, false}}, start},
        {"scaled to nothing keeps it", Fit::PreferredSize, Fit::PreferredSize, {{{100, 40}, 0, true}}, start},
    };
    for (const Case& c : cases) {
        auto* slot = Engine::GameObject::Create("Slot")->AddComponent<Engine::RectTransform>();
        slot->SetParent(canvas->rectTransform(), false);
        slot->SetSizeDelta(start);
        auto* fitter = slot->gameObject()->AddComponent<Tarvo::Velorun::UI::ContentSizeFitterWithScale>();
        for (const Tracked& t : c.tracked) {
            auto* child = Engine::GameObject::Create("Child")->AddComponent<Engine::RectTransform>();
            child->SetParent(slot, false);
            child->SetSizeDelta(t.size);
            child->SetLocalScale({t.scale, t.scale, 1});
            child->gameObject()->SetActive(t.active);
            // Parenting alone is not relied on: each child is also entered in the fitter's list.
            fitter->trackedRectTransforms.emplace_back(child);
        }
        fitter->SetHorizontalFit(c.horizontal);
        fitter->SetVerticalFit(c.vertical);
        // The size is read after a frame, so the fitter may apply it during the update and not
        // inside the setters.
        RunFrames(1);
        EXPECT_EQ(slot->sizeDelta(), c.expected) << c.what;
    }
}

} // namespace
} // namespace WidgetsTest
