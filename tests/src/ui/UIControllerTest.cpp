/*
 * Tests the controller that registers the windows under a layer and moves between them as screens,
 * popups and tutorials. A change normally hides the current window first and shows the next when
 * that hide ends; until then the newest request waits and replaces an older one. The windows write
 * their steps into a shared call log, so the order of camera, hide and apply can be compared
 * exactly. Time advances only when a test runs frames, which separates what happens inside a call
 * from what waits for an animation. A derived fixture adds a prefab builder for tutorials, which
 * are loaded on demand and destroyed after hiding.
 */
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIModule.h"
#include "src/core/The.h"
#include "src/ui/TutorialWindowBase.h"
#include "src/ui/UIWindowDefaultAnimation.h"
#include "tests/src/ui/UIWindowsFixture.h"

#include <algorithm>

namespace UiWindowsTest {
namespace {

using Tarvo::Velorun::ETutorialType;

// The extra 0.05 s carries the last frame past the end of the animation.
constexpr float PastShowing = Tarvo::Velorun::UI::UIWindowDefaultAnimation::ShowingDuration + 0.05f;
constexpr float PastHiding = Tarvo::Velorun::UI::UIWindowDefaultAnimation::HidingDuration + 0.05f;

std::shared_ptr<TestParameters> With(const std::string& tag) { return std::make_shared<TestParameters>(tag); }

class UIControllerTest : public UIWindowsFixture {
public:  // the case tables reach in
    void SetUp() override {
        UIWindowsFixture::SetUp();
        start = AddWindow<StartWindow>("Start");
        garage = AddWindow<GarageWindow>("Garage");
        settings = AddWindow<SettingsWindow>("Settings");
        // Created after the windows, because the controller registers the ones already under the
        // layer.
        controller = MakeController();
        // Registration logs an init for each window; clearing leaves only what the test itself
        // causes.
        calls.clear();
    }
    // Start shown and settled as the current screen.
    void StartIsCurrent() {
        controller->ChangeScreenUITo<StartWindow>(With("start"), false);
        // The show must be over, since a change made during it replaces the window at once instead
        // of waiting for a hide.
        RunSeconds(PastShowing);
        ASSERT_TRUE(start->IsShowed());
        calls.clear();
    }
    bool Logged(const std::string& entry) const { return std::find(calls.begin(), calls.end(), entry) != calls.end(); }

    StartWindow* start = nullptr;
    GarageWindow* garage = nullptr;
    SettingsWindow* settings = nullptr;
    UIController* controller = nullptr;
};

TEST_F(UIControllerTest, RegistersTheWindowsUnderTheLayerByConcreteTypeOnePerTypeWithoutShowingThem) {
    // A controller over a layer that also holds a child without a window and a second Start.
    Engine::World::DestroyImmediate(controller->gameObject());
    Stretched("Decoration", windowsLayer);
    // Comes after the first Start in the layer. The earlier window keeps the type, and the later
    // one is left uninitialised and named in the log.
    auto* secondStart = AddWindow<StartWindow>("SecondStart");
    controller = MakeController();

    EXPECT_EQ(controller->GetWindow<StartWindow>(), start);
    EXPECT_EQ(controller->GetWindow<GarageWindow>(), garage);
    EXPECT_EQ(controller->GetWindow<SettingsWindow>(), settings);
    EXPECT_FALSE(secondStart->IsInited());
    EXPECT_TRUE(log->Contains("SecondStart"));
    EXPECT_TRUE(start->IsInited() && garage->IsInited() && settings->IsInited());
    EXPECT_FALSE(start->IsActive() || garage->IsActive() || settings->IsActive());
}

TEST_F(UIControllerTest, InitInternalRunsOnceAtRegistration) {
    Engine::World::DestroyImmediate(controller->gameObject());
    auto* fresh = AddWindow<PopupWindow>("Popup");
    MakeController();
    // The other three windows were initialised by the first controller, so only the popup logs an
    // init now.
    EXPECT_EQ(calls, (CallLog{"Popup:init"}));
    fresh->Show(nullptr);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Popup:init"), 1);
}

TEST_F(UIControllerTest, GetWindowOfAMissingOrNonConcreteTypeIsNull) {
    EXPECT_EQ(controller->GetWindow<PopupWindow>(), nullptr);
    EXPECT_EQ(controller->GetWindow<RecordingWindow>(), nullptr);
    // Windows are stored under their exact type, so asking for a base class finds nothing even
    // though registered windows derive from it.
    EXPECT_EQ(controller->GetWindow<UIWindowBase>(), nullptr);
    // A change to a missing window behaves as a change to nothing.
    controller->ChangeScreenUITo<PopupWindow>(nullptr, false);
    EXPECT_EQ(controller->CurrentUI(), nullptr);
}

TEST_F(UIControllerTest, TheLocatorFindsTheControllerAndASecondOneDestroysItself) {
    EXPECT_EQ(Tarvo::The::UIController(), controller);
    // A Ref turns false once its object is destroyed, where a plain pointer would be left
    // dangling.
    const Engine::Ref<UIController> second(MakeController("SecondController"));
    // Gives the second controller a frame in which to be destroyed.
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(Tarvo::The::UIController(), controller);
}

TEST_F(UIControllerTest, FirstChangeShowsTheWindowThenSetsUpItsCamera) {
    controller->ChangeScreenUITo<StartWindow>(With("a"), false);
    EXPECT_EQ(controller->CurrentUI(), start);
    // With no window to hide, the new one is shown first and its camera set up after; in a
    // hand-over the camera comes first.
    EXPECT_EQ(calls, (CallLog{"Start:apply a", "Start:camera"}));
}

TEST_F(UIControllerTest, HandOverSetsUpTheNewCameraFirstAndShowsTheNewWindowOnlyWhenTheOldHasHidden) {
    StartIsCurrent();
    controller->ChangeScreenUITo<GarageWindow>(With("g"), false);
    // Inside the call only the camera changes. Start stays current and Garage inactive until the
    // hide ends.
    EXPECT_EQ(calls, (CallLog{"Garage:camera"}));
    EXPECT_EQ(controller->CurrentUI(), start);
    EXPECT_FALSE(garage->IsActive());

    RunSeconds(PastHiding);
    EXPECT_EQ(calls, (CallLog{"Garage:camera", "Start:hidden", "Garage:apply g"}));
    EXPECT_EQ(controller->CurrentUI(), garage);
    EXPECT_FALSE(start->IsActive());
    RunSeconds(PastShowing);
    EXPECT_TRUE(garage->IsShowed());
}

TEST_F(UIControllerTest, ChangeDuringTheShowAnimationShowsTheNewWindowAtOnceOverTheOld) {
    controller->ChangeScreenUITo<StartWindow>(With("s"), false);
    RunSeconds(0.1f);
    // Drops Start's own apply and camera entries, so the next comparison covers just the second
    // change.
    calls.clear();
    controller->ChangeScreenUITo<GarageWindow>(With("g"), false);
    // Both entries are there before any frame runs, so Garage did not wait for Start to hide.
    EXPECT_EQ(calls, (CallLog{"Garage:camera", "Garage:apply g"}));
    EXPECT_EQ(controller->CurrentUI(), garage);
    // The old one goes straight to its hide instead of staying on screen under a screen that is not it.
    EXPECT_TRUE(start->IsActive());
    EXPECT_EQ(start->animator()->currentStateName(), "Hiding");
    RunSeconds(PastHiding);
    EXPECT_FALSE(start->IsActive());
    EXPECT_FALSE(start->IsShowed());
    EXPECT_EQ(controller->TopmostActiveWindow(), garage);
}

TEST_F(UIControllerTest, ChangeToTheCurrentWindowDoesNothingUnlessAskedToShowAgain) {
    StartIsCurrent();
    controller->ChangeScreenUITo<StartWindow>(With("again"), false);
    // Long enough for a full hide and show, so an unwanted restart would have left entries in the
    // log.
    RunSeconds(PastHiding + PastShowing);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(start->IsShowed());

    controller->ChangeScreenUITo<StartWindow>(With("again"), true);
    RunSeconds(PastHiding);
    // Showing again is a whole hand-over from Start to itself: camera, hide, then apply with the
    // new parameters.
    EXPECT_EQ(calls, (CallLog{"Start:camera", "Start:hidden", "Start:apply again"}));
    EXPECT_EQ(controller->CurrentUI(), start);
    EXPECT_TRUE(start->IsActive());
}

TEST_F(UIControllerTest, ChangeToNullHidesTheCurrentAndLeavesNoCurrentWindow) {
    StartIsCurrent();
    // Null carries no window type, so this uses the form that takes the window itself.
    controller->ChangeScreenUITo(nullptr, nullptr, false);
    RunSeconds(PastHiding);
    EXPECT_FALSE(start->IsActive());
    EXPECT_EQ(controller->CurrentUI(), nullptr);
    // From nothing, the next change shows at once.
    controller->ChangeScreenUITo<GarageWindow>(With("g"), false);
    EXPECT_EQ(controller->CurrentUI(), garage);
    EXPECT_TRUE(garage->IsActive());
}

TEST_F(UIControllerTest, ANewerChangeReplacesTheOneWaitingForTheHide) {
    StartIsCurrent();
    controller->ChangeScreenUITo<GarageWindow>(With("g"), false);
    RunSeconds(0.05f);
    // Start's hide is still running. Settings takes Garage's place in the queue, and Start's hide
    // is what finally lets it in.
    controller->ChangeScreenUITo<SettingsWindow>(With("s"), false);
    // Asking again for what already waits changes nothing.
    controller->ChangeScreenUITo<SettingsWindow>(With("ignored"), false);
    EXPECT_FALSE(settings->IsActive());
    EXPECT_EQ(controller->CurrentUI(), start);

    RunSeconds(PastHiding);
    EXPECT_EQ(controller->CurrentUI(), settings);
    EXPECT_TRUE(settings->IsActive());
    EXPECT_FALSE(garage->IsActive());
    EXPECT_FALSE(Logged("Garage:apply g"));
    // Garage's camera was set up when it was requested, so that entry stays although the window
    // was not shown. The single Settings camera and the s show that the repeated request was
    // dropped along with its parameters.
    EXPECT_EQ(calls, (CallLog{"Garage:camera", "Settings:camera", "Start:hidden", "Settings:apply s"}));
}

TEST_F(UIControllerTest, AWaitingChangeToNothingOrBackIsHonouredToo) {
    struct Case {
        const char* what;
        // A function instead of a pointer, because every row rebuilds the fixture and the windows
        // it should return do not exist yet when the table is made.
        UIWindowBase* (*newest)(UIControllerTest&);
        // An empty name stands for no current window.
        const char* current;
    };
    const Case cases[] = {
        {"to nothing", [](UIControllerTest&) -> UIWindowBase* { return nullptr; }, ""},
        {"back to the hiding window", [](UIControllerTest& t) -> UIWindowBase* { return t.start; }, "Start"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        StartIsCurrent();
        controller->ChangeScreenUITo<GarageWindow>(With("g"), false);
        // Replaces the waiting Garage while Start is hiding. With nothing requested no window is
        // left; with Start requested it has to come back after its own hide.
        controller->ChangeScreenUITo(c.newest(*this), With("newest"), false);
        RunSeconds(PastHiding);
        UIWindowBase* current = controller->CurrentUI();
        EXPECT_EQ(current ? current->gameObject()->name() : "", c.current) << c.what;
        EXPECT_FALSE(garage->IsActive()) << c.what;
    }
}

TEST_F(UIControllerTest, HideCurrentScreenDropsAWaitingChange) {
    StartIsCurrent();
    controller->ChangeScreenUITo<GarageWindow>(With("g"), false);
    controller->HideCurrentScreenUI();
    // The current window is cleared within the call, before the hide has run its course.
    EXPECT_EQ(controller->CurrentUI(), nullptr);
    RunSeconds(PastHiding);
    EXPECT_FALSE(garage->IsActive());
    EXPECT_FALSE(start->IsActive());
}

TEST_F(UIControllerTest, AHandOverWhoseOldWindowWasSwitchedOffElsewhereDoesNotBlockTheNextChange) {
    StartIsCurrent();
    controller->ChangeScreenUITo<GarageWindow>(With("g"), false);
    // Switches the window off behind the controller's back while its hide is still awaited.
    start->Disable();
    controller->ChangeScreenUITo<SettingsWindow>(With("s"), false);
    // No frame runs after Disable, so Settings must be shown inside the change call and not wait
    // for a hide that is already over.
    EXPECT_EQ(controller->CurrentUI(), settings);
    EXPECT_TRUE(settings->IsActive());
}

TEST_F(UIControllerTest, PopupFinishRunsTheCallerAtOnceWhileThePopupIsStillHiding) {
    // The popup window must be in the layer before a controller is made, so the one from SetUp is
    // replaced.
    Engine::World::DestroyImmediate(controller->gameObject());
    auto* popup = AddWindow<PopupWindow>("Popup");
    controller = MakeController();
    StartIsCurrent();

    bool finished = false;
    bool popupActiveAtFinish = false;
    // The callback records whether the popup is still active and then starts a change of screen,
    // as a caller would on finishing.
    controller->ShowPopup<PopupWindow>(std::make_shared<PopupWindow::Parameters>(), [&] {
        finished = true;
        popupActiveAtFinish = popup->IsActive();
        // The next screen may start underneath the hiding popup.
        controller->ChangeScreenUITo<GarageWindow>(With("g"), false);
    });
    // A popup lies over the screen without becoming the current window; only the topmost window
    // changes.
    EXPECT_EQ(controller->CurrentUI(), start);
    EXPECT_EQ(controller->TopmostActiveWindow(), popup) << "the popup is drawn over the screen it opened on";
    RunSeconds(PastShowing);
    ASSERT_TRUE(popup->IsShowed());

    popup->Finish();
    // Checked before any frame, so the callback ran inside Finish, while the popup was active but
    // no longer shown.
    EXPECT_TRUE(finished);
    EXPECT_TRUE(popupActiveAtFinish);
    EXPECT_FALSE(popup->IsShowed());
    // Popup and Start hide side by side, so one wait covers both and lets Garage in.
    RunSeconds(PastHiding);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_EQ(controller->CurrentUI(), garage);
    EXPECT_EQ(controller->TopmostActiveWindow(), garage);

    // A popup whose window is missing is quietly not shown.
    TearDown();
    // The rebuilt scene holds only the three standard windows and no popup.
    SetUp();
    controller->ShowPopup<PopupWindow>(std::make_shared<PopupWindow::Parameters>(), nullptr);
    EXPECT_TRUE(calls.empty());
}

// A window being hidden takes no touch, even where it is still drawn.
TEST_F(UIControllerTest, TouchesReachAWindowOnlyWhileItIsFullyShown) {
    Engine::ScriptedInput finger;
    Engine::UIModule ui;
    loop->AddModule(&finger);
    loop->AddModule(&ui);
    Engine::RectTransform* area = Stretched("Button", start->transform());
    area->gameObject()->AddComponent<Engine::Image>();
    int clicks = 0;
    area->gameObject()->AddComponent<Engine::Button>()->onClick().AddListener([&] { ++clicks; });
    // The middle of a 1080 x 1920 screen, where the stretched button lies.
    const Engine::Vector2 middle{540, 960};
    // Press and release each get a frame of their own, so the UI sees the finger down before it
    // sees it lifted.
    auto tap = [&] {
        finger.Press(middle);
        RunFrames(1);
        finger.Release();
        RunFrames(1);
    };

    controller->ChangeScreenUITo<StartWindow>(nullptr, false);
    // Two frames after the change the show animation is still running, so the click must be lost.
    tap();
    EXPECT_EQ(clicks, 0) << "while showing";
    RunSeconds(PastShowing);
    tap();
    EXPECT_EQ(clicks, 1) << "shown";
    controller->ChangeScreenUITo<GarageWindow>(nullptr, false);
    tap();
    EXPECT_EQ(clicks, 1) << "while hiding";
    // Start is still active, so the tap was lost because of the hide and not because the window
    // had gone.
    EXPECT_TRUE(start->IsActive());
}

class TestTutorial : public Tarvo::Velorun::UI::TutorialWindowBase {};

class UITutorialsTest : public UIControllerTest {
protected:
    void SetUp() override {
        UIControllerTest::SetUp();
        // Stands in for the tutorial prefab and counts how often it is built, so the tests can
        // tell a reused tutorial from a newly loaded one.
        Engine::Resources::RegisterPrefab("UI/Tutorials/SwipeToMoveTutorialUI", [this](const Engine::Prefab&) {
            ++built;
            auto* object = Engine::GameObject::Create("SwipeToMoveTutorialUI");
            object->AddComponent<Engine::RectTransform>();
            object->AddComponent<TestTutorial>();
            return object;
        });
    }
    // The newest child counts as the tutorial. The check for an empty layer keeps Last from asking
    // for child -1.
    TestTutorial* Shown() const { return tutorialsLayer->childCount() ? Last() : nullptr; }
    TestTutorial* Last() const {
        return tutorialsLayer->GetChild(tutorialsLayer->childCount() - 1)->gameObject()->GetComponent<TestTutorial>();
    }

    int built = 0;
};

TEST_F(UITutorialsTest, ShowTutorialLoadsItOnceOnTopAndItDestroysItselfWhenHidden) {
    // Takes index 0, so the tutorial's index 1 shows that it was placed above what was already
    // there.
    Stretched("EarlierOverlay", tutorialsLayer);
    controller->ShowTutorial(ETutorialType::SwipeToMoveTutorial);
    TestTutorial* tutorial = Shown();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(tutorial->transform()->GetSiblingIndex(), 1);
    EXPECT_TRUE(tutorial->IsActive());

    RunSeconds(PastShowing);
    // The tutorial is already up, so the build count stays at 1 and it remains shown.
    controller->ShowTutorial(ETutorialType::SwipeToMoveTutorial);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(tutorial->IsShowed());

    controller->HideTutorial(ETutorialType::SwipeToMoveTutorial);
    // Watches the object through its own destruction: still alive when the hide starts, gone once
    // it has ended.
    const Engine::Ref<TestTutorial> alive(tutorial);
    EXPECT_TRUE(alive);
    RunSeconds(PastHiding);
    EXPECT_FALSE(alive);
    // Only the earlier overlay is left.
    EXPECT_EQ(tutorialsLayer->childCount(), 1);

    // Asked for again once gone, it is loaded afresh.
    controller->ShowTutorial(ETutorialType::SwipeToMoveTutorial);
    EXPECT_EQ(built, 2);
    ASSERT_NE(Shown(), nullptr);
    // Clears the tutorial without naming its type; it too goes away when the hide ends.
    controller->ClearTutorialUIIfAny();
    RunSeconds(PastHiding);
    EXPECT_EQ(tutorialsLayer->childCount(), 1);
}

TEST_F(UITutorialsTest, ATypeWithoutAWindowOrAPrefabWithoutAWindowLeavesNothingBehind) {
    // A value that has no tutorial window, so nothing may be loaded for it.
    controller->ShowTutorial(static_cast<ETutorialType>(7));
    EXPECT_EQ(built, 0);
    // Takes the place of the fixture's builder under the same path and returns an object without a
    // window component.
    Engine::Resources::RegisterPrefab("UI/Tutorials/SwipeToMoveTutorialUI", [](const Engine::Prefab&) {
        return Engine::GameObject::Create("NotAWindow");
    });
    controller->ShowTutorial(ETutorialType::SwipeToMoveTutorial);
    // A frame passes before the layer is checked for the rejected object.
    RunFrames(1);
    EXPECT_EQ(tutorialsLayer->childCount(), 0);
    EXPECT_TRUE(log->Contains("has no window"));
    // Hiding or clearing what was never shown is harmless.
    controller->HideTutorial(ETutorialType::SwipeToMoveTutorial);
    controller->ClearTutorialUIIfAny();
}

} // namespace
} // namespace UiWindowsTest
