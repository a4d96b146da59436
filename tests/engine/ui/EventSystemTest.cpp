/*
 * Checks which graphic a screen point hits, and how a press, its moves and its release become
 * down, up, click and drag events. The first fixture builds a small scene and asks the event
 * system directly what lies under a point. The second adds a scripted finger and the UI module to
 * the frame loop, plays gestures one frame per step, and compares both the button's click count
 * and a log written by recorder components. The case tables rebuild the whole scene before each
 * case, so a setup can change the scene freely without undoing it.
 */
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIModule.h"
#include "tests/engine/ui/UiFixture.h"

#include <string>
#include <vector>

namespace {

using Engine::Vector2;

// Writes down the events it gets, as "name:event".
class Recorder : public Engine::Behaviour,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler {
public:
    // The sink is borrowed and must outlive the component. Recorders sharing one sink keep the
    // order of events across objects, which the drag cases compare.
    explicit Recorder(std::vector<std::string>* sink) : log(sink) {}
    void OnPointerDown(Engine::PointerEventData&) override { log->push_back(gameObject()->name() + ":down"); }
    void OnPointerUp(Engine::PointerEventData&) override { log->push_back(gameObject()->name() + ":up"); }
    void OnPointerClick(Engine::PointerEventData&) override { log->push_back(gameObject()->name() + ":click"); }

private:
    std::vector<std::string>* log;
};

// Kept apart from Recorder so that an object takes drags only where a case asks for it: its
// presence on the panel changes how a press on the button ends.
class DragRecorder : public Engine::Behaviour, public Engine::IBeginDragHandler, public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
public:
    explicit DragRecorder(std::vector<std::string>* sink) : log(sink) {}
    void OnBeginDrag(Engine::PointerEventData&) override { log->push_back(gameObject()->name() + ":begin"); }
    void OnDrag(Engine::PointerEventData&) override { log->push_back(gameObject()->name() + ":drag"); }
    void OnEndDrag(Engine::PointerEventData&) override { log->push_back(gameObject()->name() + ":end"); }

private:
    std::vector<std::string>* log;
};

// One screen: a full-screen back image, a 600 x 600 panel in the middle holding a 200 x 100 button and a
// sibling overlapping its right end, and a toast canvas (inactive unless a case shows it) over the middle.
class EventSystemTest : public UiTest::UiFixture {
public:  // the case tables' setups reach in
    // On a 1080 x 1920 screen the panel's centre is (540, 960). The button then spans x 440 to 640
    // and the sibling x 590 to 690, both y 910 to 1010, so they overlap from x 590 to 640. The
    // panel itself has no graphic: a point that misses its children falls through to the back
    // image.
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        canvas->gameObject()->AddComponent<Engine::CanvasScaler>();
        back = Image(canvas->rectTransform(), "back", {0, 0}, {1, 1}, {0, 0}, {});
        panel = MakeRect(canvas->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 600});
        panel->gameObject()->SetName("panel");
        button = Image(panel, "button", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {});
        sibling = Image(panel, "sibling", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {100, 0});
        toast = MakeCanvas("toast");
        toast->SetSortingOrder(10);
        Image(toast->rectTransform(), "toastImage", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {});
        toast->gameObject()->SetActive(false);
        // The raycast cases run no frames, so the layout has to be settled here before the first
        // point is tested.
        Engine::Canvas::ForceUpdateCanvases();
    }
    Engine::Image* Image(Engine::RectTransform* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                         Vector2 size, Vector2 anchored) {
        Engine::RectTransform* rt = MakeRect(parent, anchorMin, anchorMax, {0.5f, 0.5f}, size, anchored);
        rt->gameObject()->SetName(name);
        return rt->gameObject()->AddComponent<Engine::Image>();
    }
    // A miss gives an empty name, so that a case can expect no hit at all and still compare
    // strings.
    static std::string HitName(Vector2 point) {
        Engine::Graphic* hit = Engine::EventSystem::Raycast(point);
        return hit ? hit->gameObject()->name() : "";
    }

    Engine::Canvas* canvas = nullptr;
    Engine::Canvas* toast = nullptr;
    Engine::Image* back = nullptr;
    Engine::RectTransform* panel = nullptr;
    Engine::Image* button = nullptr;
    Engine::Image* sibling = nullptr;
};

// The first point lies on the button only, at x 500; the second, at x 600, lies in the overlap,
// where sibling order decides.
constexpr Vector2 overButton{500, 960};
constexpr Vector2 overBoth{600, 960};

TEST_F(EventSystemTest, PointerGoesToTheTopmostTargetThroughGroupsAndRaycasters) {
    struct Case {
        const char* what;
        // A plain function pointer takes only lambdas without captures, so each setup gets the
        // running fixture as its argument.
        void (*setup)(EventSystemTest&);
        Vector2 point;
        std::string hit;
    };
    const std::vector<Case> cases = {
        {"plain", [](EventSystemTest&) {}, overButton, "button"},
        {"later sibling on top", [](EventSystemTest&) {}, overBoth, "sibling"},
        {"moved to front", [](EventSystemTest& t) { t.button->transform()->SetAsLastSibling(); }, overBoth, "button"},
        {"not a raycast target", [](EventSystemTest& t) { t.button->SetRaycastTarget(false); }, overButton, "back"},
        {"graphic disabled", [](EventSystemTest& t) { t.button->SetEnabled(false); }, overButton, "back"},
        {"inactive", [](EventSystemTest& t) { t.button->gameObject()->SetActive(false); }, overButton, "back"},
        {"group does not block",
         [](EventSystemTest& t) { t.panel->gameObject()->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false); },
         overButton, "back"},
        {"inner group ignores it",
         [](EventSystemTest& t) {
             t.panel->gameObject()->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);
             // Ignoring the parent groups cuts the button off from the panel's non-blocking group,
             // so it can be hit again.
             t.button->gameObject()->AddComponent<Engine::CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         overButton, "button"},
        {"raycaster switched off",
         [](EventSystemTest& t) { t.panel->gameObject()->AddComponent<Engine::GraphicRaycaster>()->SetEnabled(false); },
         overButton, "back"},
        {"raycaster on", [](EventSystemTest& t) { t.panel->gameObject()->AddComponent<Engine::GraphicRaycaster>(); },
         overButton, "button"},
        {"toast sorts above", [](EventSystemTest& t) { t.toast->gameObject()->SetActive(true); }, overButton,
         "toastImage"},
        {"toast sorts below",
         [](EventSystemTest& t) {
             t.toast->gameObject()->SetActive(true);
             // The toast still covers the point, but the order of -1 puts it beneath the main
             // canvas, so the button wins.
             t.toast->SetSortingOrder(-1);
         },
         overButton, "button"},
        {"canvas raycaster off",
         [](EventSystemTest& t) { t.canvas->gameObject()->AddComponent<Engine::GraphicRaycaster>()->SetEnabled(false); },
         overButton, ""},
    };
    for (const Case& c : cases) {
        // The framework has already called SetUp once before the body and will call TearDown once
        // after it. Tearing down first and setting up again keeps those calls paired in every
        // round.
        TearDown();
        SetUp();
        c.setup(*this);
        EXPECT_EQ(HitName(c.point), c.hit) << c.what;
    }
}

class ClickTest : public EventSystemTest {
public:
    void SetUp() override {
        EventSystemTest::SetUp();
        // The case loop calls SetUp repeatedly on one fixture object, so the log and count of the
        // previous case would otherwise carry over.
        log.clear();
        clicks = 0;
        loop->AddModule(&finger);
        loop->AddModule(&ui);
        control = button->gameObject()->AddComponent<Engine::Button>();
        control->onClick().AddListener([this] { ++clicks; });
        // The recorder sits beside the button component and logs the pointer events whether or not
        // the button acts on them. That is why a non-interactable button still logs a click while
        // the count stays 0.
        button->gameObject()->AddComponent<Recorder>(&log);
    }
    // Presses at the first point, moves through the rest, releases at the last.
    void Gesture(const std::vector<Vector2>& path) {
        // The path needs at least one point; a single point is a tap. Each step gets a frame of
        // its own, so the UI sees the press, every move and the release one after another.
        finger.Press(path.front());
        RunFrames(1);
        for (size_t i = 1; i < path.size(); ++i) {
            finger.MoveTo(path[i]);
            RunFrames(1);
        }
        finger.Release();
        RunFrames(1);
    }

    Engine::ScriptedInput finger;
    Engine::UIModule ui;
    Engine::Button* control = nullptr;
    std::vector<std::string> log;
    int clicks = 0;
};

// The release event goes to the object that was pressed, even when the finger has left it, but a
// click also needs the release to be over that object. A press that starts on the back image
// therefore logs nothing, though it ends on the button. The 30 pixel wobble still clicks because
// no object there takes drags, so the threshold does not come into play.
TEST_F(ClickTest, ClickNeedsPressAndReleaseOnTheSameInteractableButtonWithoutADrag) {
    struct Case {
        const char* what;
        void (*setup)(ClickTest&);
        std::vector<Vector2> path;
        int clicks;
        std::vector<std::string> log;
    };
    // Above the button, which ends at y 1010, but still within the panel's area.
    const Vector2 offButton{540, 1200};
    const std::vector<Case> cases = {
        {"tap", [](ClickTest&) {}, {overButton}, 1, {"button:down", "button:up", "button:click"}},
        {"small wobble", [](ClickTest&) {}, {overButton, overButton + Vector2{30, 0}}, 1,
         {"button:down", "button:up", "button:click"}},
        {"released elsewhere", [](ClickTest&) {}, {overButton, offButton}, 0, {"button:down", "button:up"}},
        {"pressed elsewhere", [](ClickTest&) {}, {offButton, overButton}, 0, {}},
        {"not interactable", [](ClickTest& t) { t.control->SetInteractable(false); }, {overButton}, 0,
         {"button:down", "button:up", "button:click"}},
        {"group not interactable",
         [](ClickTest& t) { t.panel->gameObject()->AddComponent<Engine::CanvasGroup>()->SetInteractable(false); },
         {overButton}, 0, {"button:down", "button:up", "button:click"}},
        // The panel takes drags: under the threshold the tap still clicks, past it the drag takes over.
        {"under the drag threshold",
         [](ClickTest& t) { t.panel->gameObject()->AddComponent<DragRecorder>(&t.log); },
         {overButton, overButton + Vector2{0, 9}}, 1, {"button:down", "button:up", "button:click"}},
        {"drag cancels the click",
         [](ClickTest& t) { t.panel->gameObject()->AddComponent<DragRecorder>(&t.log); },
         {overButton, overButton + Vector2{0, 11}, overButton + Vector2{0, 20}}, 0,
         {"button:down", "panel:begin", "button:up", "panel:drag", "panel:drag", "panel:end"}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.setup(*this);
        // In the drag case the first move, 11 units, starts the drag: the panel gets begin, the
        // button gets its up at once, and then the first drag follows. The second move adds
        // another drag, and the release brings only the end, with no second up and no click,
        // although the finger is still over the button.
        Gesture(c.path);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_EQ(log, c.log) << c.what;
        // However the gesture ended, the button must not be left in its pressed state.
        EXPECT_FALSE(control->isPressed()) << c.what;
    }
}

TEST_F(ClickTest, DragThresholdIsInCanvasUnits) {
    panel->gameObject()->AddComponent<DragRecorder>(&log);
    // Twice the reference width: a canvas unit is two pixels, so the threshold is 20 pixels.
    Engine::Screen::SetSize(2160, 3840);
    // Lets the canvas take up the new screen size before the finger touches anything.
    RunFrames(1);
    const Vector2 overButtonHere = overButton * 2.0f;
    // 15 pixels are 7.5 units, under the threshold of 10, so this clicks. Were the threshold
    // counted in raw pixels, it would already be a drag.
    Gesture({overButtonHere, overButtonHere + Vector2{0, 15}});
    EXPECT_EQ(clicks, 1);
    log.clear();
    // 25 pixels are 12.5 units, so this is a drag and the count stays at the 1 from the first
    // gesture. With a single move there is a single drag event.
    Gesture({overButtonHere, overButtonHere + Vector2{0, 25}});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"button:down", "panel:begin", "button:up", "panel:drag", "panel:end"}));
}

} // namespace
