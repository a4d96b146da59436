/*
 * Checks how the UI adapts to screen shape: the canvas scaler's width or height match, the safe
 * area fitter's anchors, the compensator that stretches an element back over the cut edge, and
 * scaling an object to a rect or the screen. Pure calculations are run as tables of cases, and the
 * components are then driven through frames, forced canvas updates or events raised by hand. The
 * fitter and compensator are linked by the fitter's Refreshed event, which the compensator answers
 * by changing its element's offsets. Screen size is shared by the whole process, so it is put back
 * after each test.
 */
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/AdaptiveCanvasScaler.h"
#include "src/ui/SafeAreaCompensator.h"
#include "src/ui/SafeAreaFitter.h"
#include "src/ui/ScaleByResolution.h"
#include "tests/support/HeadlessEngine.h"

#include <cmath>
#include <string>

namespace {

using Engine::Rect;
using Engine::Vector2;
using Tarvo::Velorun::UI::AdaptiveCanvasScaler;
using Tarvo::Velorun::UI::SafeAreaCompensationMode;
using Tarvo::Velorun::UI::SafeAreaCompensator;
using Tarvo::Velorun::UI::SafeAreaFitter;
using Tarvo::Velorun::UI::WidthHeightMatchValueByAspectData;

class CanvasFramingTest : public TestSupport::HeadlessEngine {
public:  // the case tables reach in
    void TearDown() override {
        // Some tests resize the screen, and the size would otherwise carry over into the next
        // test.
        Engine::Screen::SetSize(1080, 1920);
        HeadlessEngine::TearDown();
    }
    // Creates an object with a RectTransform. With equal anchors sizeDelta is the size itself;
    // with anchors 0 to 1 and no sizeDelta the rect fills its parent.
    static Engine::RectTransform* Rect(const std::string& name, Engine::Transform* parent, Vector2 anchorMin,
                                       Vector2 anchorMax, Vector2 sizeDelta = {}) {
        auto* rt = Engine::GameObject::Create(name)->AddComponent<Engine::RectTransform>();
        if (parent) rt->SetParent(parent, false);
        rt->SetAnchorMin(anchorMin);
        rt->SetAnchorMax(anchorMax);
        rt->SetSizeDelta(sizeDelta);
        return rt;
    }
};

// From a phone at 16:9 matching width to a tall phone at 20:9 matching height.
const WidthHeightMatchValueByAspectData A{16.0f / 9.0f, 0.0f};
const WidthHeightMatchValueByAspectData B{20.0f / 9.0f, 1.0f};

TEST_F(CanvasFramingTest, AdaptiveMatchFollowsTheLongOverShortAspectBetweenItsTwoPoints) {
    struct Case {
        Vector2 screen;
        float match;
    };
    // The match is the place of long / short between the two aspects, held to 0..1. For 1080 x
    // 2160 that is (2 - 16/9) / (20/9 - 16/9) = 0.5. A 4:3 tablet gives 1.33, below 16/9, so 0;
    // 1080 x 2520 gives 2.33, above 20/9, so 1.
    const Case cases[] = {
        {{1080, 1920}, 0.0f},   // a's aspect
        {{1920, 1080}, 0.0f},   // the same, landscape
        {{1080, 2400}, 1.0f},   // b's aspect
        {{1080, 2160}, 0.5f},   // 2:1, half way
        {{2160, 1080}, 0.5f},
        {{1536, 2048}, 0.0f},   // 4:3 tablet, held at a
        {{1080, 2520}, 1.0f},   // 21:9, held at b
    };
    for (const Case& c : cases)
        EXPECT_NEAR(AdaptiveCanvasScaler::MatchFor(c.screen, A, B), c.match, 1e-4f) << c.screen.x << "x" << c.screen.y;
}

TEST_F(CanvasFramingTest, A2400By1080ScreenHasOneAspectInBothOrientationsAndTheCanvasUsesItsMatch) {
    EXPECT_FLOAT_EQ(AdaptiveCanvasScaler::AspectOf({2400, 1080}), 2400.0f / 1080.0f);
    EXPECT_FLOAT_EQ(AdaptiveCanvasScaler::AspectOf({1080, 2400}), 2400.0f / 1080.0f);

    auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::Canvas>();
    auto* scaler = canvas->gameObject()->AddComponent<AdaptiveCanvasScaler>();
    scaler->a_WidthHeightMatchValueByAspectData = A;
    scaler->b_WidthHeightMatchValueByAspectData = B;
    struct Case {
        int width, height;
    };
    // Both orientations have the aspect 2400 / 1080 = 20/9, which is exactly B's, so the match
    // must be 1 in each.
    for (const Case c : {Case{1080, 2400}, Case{2400, 1080}}) {
        Engine::Screen::SetSize(c.width, c.height);
        // Makes the scaler react to the new size now, without running a frame.
        Engine::Canvas::ForceUpdateCanvases();
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 1.0f) << c.width;
        // Matching height: the reference height spans the screen's height.
        const float expected = Engine::CanvasScaler::ScaleWithScreenSize(
            {static_cast<float>(c.width), static_cast<float>(c.height)}, scaler->referenceResolution(), 1.0f);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), expected) << c.width;
    }
}

TEST_F(CanvasFramingTest, SafeAreaFitterAnchorsFromTheSafeAreaWithItsOptionsAndRestrictions) {
    struct Case {
        const char* what;
        Engine::Rect area;
        bool ignoreBottom, ignoreSides;
        Vector2 minRestriction, maxRestriction;
        Vector2 min, max;
    };
    const Vector2 screen{1000, 2000};
    const Engine::Rect notched{50, 100, 900, 1800};  // 50 px sides, 100 px bottom and top
    // The minimum restriction is an upper limit on the min anchor and the maximum restriction a
    // lower limit on the max anchor, so 1 and 0 leave the safe area's own values alone.
    const Vector2 loose{1, 1}, none{0, 0};
    // Anchors are the safe area's edges over the screen size: min x = 50 / 1000 = 0.05, max x =
    // (50 + 900) / 1000 = 0.95, min y = 100 / 2000 = 0.05, max y = 1900 / 2000 = 0.95.
    // Restrictions can only widen this: a min of 0.2 keeps 0.05, while 0.01 pulls it out to 0.01.
    // Ignoring the bottom sets min y to 0 but leaves the top cut; ignoring the sides sets x to 0
    // and 1.
    const Case cases[] = {
        {"unrestricted", notched, false, false, loose, none, {0.05f, 0.05f}, {0.95f, 0.95f}},
        {"defaults keep the full width", notched, false, false, {0, 1}, {1, 0}, {0, 0.05f}, {1, 0.95f}},
        {"ignore bottom", notched, true, false, loose, none, {0.05f, 0}, {0.95f, 0.95f}},
        {"ignore sides", notched, false, true, loose, none, {0, 0.05f}, {1, 0.95f}},
        {"ignore both", notched, true, true, loose, none, {0, 0}, {1, 0.95f}},
        {"restricted to a middle band", notched, false, false, {0.2f, 0.3f}, {0.8f, 0.7f}, {0.05f, 0.05f},
         {0.95f, 0.95f}},
        {"restrictions widen", notched, false, false, {0.01f, 0.02f}, {0.97f, 0.99f}, {0.01f, 0.02f},
         {0.97f, 0.99f}},
        {"whole screen", {0, 0, 1000, 2000}, false, false, {0, 1}, {1, 0}, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        const auto anchors = SafeAreaFitter::AnchorsFor(c.area, screen, c.ignoreBottom, c.ignoreSides,
                                                        c.minRestriction, c.maxRestriction);
        EXPECT_NEAR(anchors.min.x, c.min.x, 1e-5f) << c.what;
        EXPECT_NEAR(anchors.min.y, c.min.y, 1e-5f) << c.what;
        EXPECT_NEAR(anchors.max.x, c.max.x, 1e-5f) << c.what;
        EXPECT_NEAR(anchors.max.y, c.max.y, 1e-5f) << c.what;
    }
}

TEST_F(CanvasFramingTest, SafeAreaFitterFitsWhenCreatedAndAFrameAfterItsSizeChanged) {
    auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::Canvas>();
    // The starting anchors differ from the fitted ones, so 0 and 1 below can only come from the
    // fitter.
    Engine::RectTransform* area = Rect("Area", canvas->rectTransform(), {0.2f, 0.2f}, {0.4f, 0.4f});
    auto* fitter = area->gameObject()->AddComponent<SafeAreaFitter>();
    int refreshed = 0;
    fitter->Refreshed.Subscribe([&] { ++refreshed; });
    // Fitted at once when created (before anyone listened).
    EXPECT_EQ(area->anchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(area->anchorMax(), (Vector2{1, 1}));

    // Someone else moves the anchors: the size change is answered one frame after it is seen.
    area->SetAnchorMax({0.5f, 0.5f});
    // The first frame only notices the new size; the refit and its event come in the second.
    RunFrames(1);
    EXPECT_EQ(refreshed, 0);
    RunFrames(1);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(area->anchorMax(), (Vector2{1, 1}));
    // The refit changes the size as well, so these frames prove that it does not set off another
    // one.
    RunFrames(5);
    EXPECT_EQ(refreshed, 1);
}

TEST_F(CanvasFramingTest, SafeAreaCompensatorReachesBackOverTheCutEdge) {
    struct Case {
        SafeAreaCompensationMode mode;
        Vector2 fitterMin, fitterMax;
        float offsetMinY, offsetMaxY;
    };
    // Inside a 1000 x 2000 area the element starts at offsetMin y 30 and offsetMax y -20 of the fitted rect.
    const Case cases[] = {
        // The fitter gives up 100 below and 100 above: full height 1800 / 0.9 = 2000. Top takes back both.
        {SafeAreaCompensationMode::Top, {0, 0.05f}, {1, 0.95f}, 30, -20 + 200},
        // Bottom grows by the 100 cut below, then moves down by half of it: the top edge stays.
        {SafeAreaCompensationMode::Bottom, {0, 0.05f}, {1, 0.95f}, 30 - 100, -20},
        {SafeAreaCompensationMode::Top, {0, 0.0f}, {1, 0.9f}, 30, -20 + 200},
        {SafeAreaCompensationMode::Bottom, {0, 0.1f}, {1, 1.0f}, 30 - 200, -20},
        {SafeAreaCompensationMode::None, {0, 0.05f}, {1, 0.95f}, 30, -20},
    };
    for (const Case& c : cases) {
        // Each row needs a fresh scene; the framework's own TearDown closes the last one.
        TearDown();
        SetUp();
        Engine::RectTransform* root = Rect("Root", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {1000, 2000});
        Engine::RectTransform* fitted = Rect("Fitted", root, {0, 0}, {1, 1});
        auto* fitter = fitted->gameObject()->AddComponent<SafeAreaFitter>();
        Engine::RectTransform* element = Rect("Element", fitted, {0, 0}, {1, 1});
        element->SetOffsetMin({0, 30});
        element->SetOffsetMax({0, -20});
        // Inactive while the mode and the fitter are set, so the compensator is enabled with both
        // in place.
        element->gameObject()->SetActive(false);
        auto* compensator = element->gameObject()->AddComponent<SafeAreaCompensator>();
        compensator->compensationMode = c.mode;
        compensator->SetSafeAreaFitter(fitter);
        element->gameObject()->SetActive(true);

        // The fitter refits, as on a notched screen, and says so.
        fitted->SetAnchorMin(c.fitterMin);
        fitted->SetAnchorMax(c.fitterMax);
        // Raised by hand with no frame in between, because running frames would let the fitter
        // answer the size change and replace these anchors.
        fitter->Refreshed.Invoke();
        // A scoped enum has no stream output, so the failure messages print its number.
        const int mode = static_cast<int>(c.mode);
        EXPECT_NEAR(element->offsetMin().y, c.offsetMinY, 1e-3f) << mode;
        EXPECT_NEAR(element->offsetMax().y, c.offsetMaxY, 1e-3f) << mode;
        EXPECT_NEAR(element->offsetMax().x, 0.0f, 1e-3f) << mode;
        // Refreshing again with the same safe area changes nothing.
        fitter->Refreshed.Invoke();
        // Compensation is measured from the element's starting offsets, not from the last result;
        // adding it up would take Top from 180 to 380.
        EXPECT_NEAR(element->offsetMin().y, c.offsetMinY, 1e-3f) << mode << ", refreshed again";
        EXPECT_NEAR(element->offsetMax().y, c.offsetMaxY, 1e-3f) << mode << ", refreshed again";

        // Disabled, it no longer follows.
        element->gameObject()->SetActive(false);
        // The fitted height drops to 0.65 x 2000 = 1300 in the first row, so a compensator still
        // listening would push Top's offset to -20 + 700 = 680.
        fitted->SetAnchorMin({0, 0.3f});
        fitter->Refreshed.Invoke();
        EXPECT_NEAR(element->offsetMax().y, c.offsetMaxY, 1e-3f) << mode;
    }
}

TEST_F(CanvasFramingTest, ScaleByResolutionScalesToItsReferenceRectOnTheFirstLateUpdateAndOnChange) {
    // The fractions show that the size is cut to whole units: 640.7 becomes 640, where rounding
    // would give 641.
    Engine::RectTransform* reference = Rect("Reference", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {640.7f, 360.2f});
    auto* object = Engine::GameObject::Create("Quad");
    object->SetActive(false);
    object->AddComponent<ScaleByResolution>()->SetReferenceRectTransform(reference);
    object->SetActive(true);
    // Activation alone leaves the scale as it was; the first write comes with the frame. That
    // write also sets z to 0.
    EXPECT_EQ(object->transform()->localScale(), (Engine::Vector3{1, 1, 1}));
    RunFrames(1);
    EXPECT_EQ(object->transform()->localScale(), (Engine::Vector3{640, 360, 0}));
    // A foreign scale acts as a marker: if it survives the next frame, the component wrote
    // nothing.
    object->transform()->SetLocalScale({2, 2, 2});
    RunFrames(1);
    // Unchanged size: nothing written.
    EXPECT_EQ(object->transform()->localScale(), (Engine::Vector3{2, 2, 2}));
    reference->SetSizeDelta({300, 200});
    RunFrames(1);
    EXPECT_EQ(object->transform()->localScale(), (Engine::Vector3{300, 200, 0}));
}

TEST_F(CanvasFramingTest, RuntimeScalerMeasuresTheScreen) {
    auto* object = Engine::GameObject::Create("Quad");
    // Built straight on a transform and updated by hand, so it needs neither a component nor a
    // frame, and it takes its size from the screen instead of a reference rect.
    ScaleByResolution::RuntimeScaler scaler(object->transform());
    Engine::Screen::SetSize(720, 1280);
    scaler.Update();
    EXPECT_EQ(object->transform()->localScale(), (Engine::Vector3{720, 1280, 0}));
}

} // namespace
