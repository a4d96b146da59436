/*
 * Taps an AnimatedButton and checks its two reports, one at the tap and one at the end of the
 * press animation, together with the scale the animation writes in between. The OnClick hook and
 * both event listeners push into one shared list, so the list shows their order as well as their
 * number. Most checks depend on how much time has been run since the last tap, measured against
 * the lengths that ButtonDefaultClickAnimation declares.
 */
#include "engine/animator/Animator.h"
#include "engine/core/Time.h"
#include "src/widgets/AnimatedButton.h"
#include "src/widgets/ButtonDefaultClickAnimation.h"
#include "tests/src/widgets/WidgetsFixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace WidgetsTest {
namespace {

using Tarvo::Velorun::UI::AnimatedButton;
using Tarvo::Velorun::UI::ButtonDefaultClickAnimation;

using Calls = std::vector<std::string>;

// Notes its OnClick hook next to what the listeners of the two events note.
class RecordingButton : public AnimatedButton {
public:
    void OnClick() override { calls->push_back("OnClick"); }
    // Set by the fixture before the first tap, because OnClick dereferences it.
    Calls* calls = nullptr;
};

class AnimatedButtonTest : public WidgetsFixture {
protected:
    void SetUp() override {
        WidgetsFixture::SetUp();
        button = Square("Button", centre)->gameObject()->AddComponent<RecordingButton>();
        button->calls = &calls;
        button->Clicked.Subscribe([this] { calls.push_back("Clicked"); });
        button->ClickAnimationCompleted.Subscribe([this] { calls.push_back("Completed"); });
    }
    float Scale() const { return button->transform()->localScale().x; }

    const Engine::Vector2 centre{540, 400};
    RecordingButton* button = nullptr;
    Calls calls;
};

TEST_F(AnimatedButtonTest, ATapReportsAtOnceSquashesAndReportsAgainWhenThePressHasSprungBack) {
    Tap(centre);
    EXPECT_EQ(calls, (Calls{"OnClick", "Clicked"}));

    // The squash bottoms out about 0.05 s in and the spring ends at 0.25 s, on the real clock.
    Engine::Time::SetTimeScale(0.0f);
    float lowest = Scale();
    int lowestFrame = 0;
    // Three frames short of the full press, so the completion cannot be in the list yet when its
    // size is checked. With a frame of 1/60 s and a press of 0.25 s this is 15 - 3 = 12 frames.
    const int frames = static_cast<int>(std::lround(ButtonDefaultClickAnimation::Duration / frameDelta)) - 3;
    for (int frame = 1; frame <= frames; ++frame) {
        RunFrames(1);
        // The strict comparison keeps the first frame at the lowest scale, which is the moment the
        // squash ends.
        if (Scale() < lowest) {
            lowest = Scale();
            lowestFrame = frame;
        }
    }
    EXPECT_NEAR(lowest, ButtonDefaultClickAnimation::PressedScale, 1e-3f);
    EXPECT_NEAR(lowestFrame * frameDelta, ButtonDefaultClickAnimation::SquashDuration, 0.015f);
    EXPECT_EQ(calls.size(), 2u) << "not before the press has ended";
    RunSeconds(0.05f);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(calls.back(), "Completed");
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    EXPECT_EQ(button->animator()->currentStateName(), "Idle");

    RunSeconds(1.0f);
    EXPECT_EQ(calls.size(), 3u) << "one completion per tap";
}

TEST_F(AnimatedButtonTest, AButtonThatIsNotInteractableNeitherAnimatesNorReports) {
    EXPECT_TRUE(button->Interactable());
    button->SetInteractable(false);
    Tap(centre);
    // A press that had started would still be squashing after 0.03 s, so the scale would differ
    // from 1.
    RunSeconds(0.03f);
    EXPECT_EQ(Scale(), 1.0f);
    RunSeconds(1.0f);
    EXPECT_TRUE(calls.empty());

    button->SetInteractable(true);
    Tap(centre);
    RunSeconds(1.0f);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(AnimatedButtonTest, ASecondTapDuringThePressRestartsItAndCompletesOnce) {
    Tap(centre);
    RunSeconds(0.1f);
    Tap(centre);
    // The first press is already 0.1 s old at the second tap. With a press of 0.25 s it would end
    // 0.15 s after that tap, inside this run of 0.2 s, so a completion here would mean it was not
    // restarted.
    RunSeconds(ButtonDefaultClickAnimation::Duration - 0.05f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Completed"), 0) << "the press started over";
    RunSeconds(0.1f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Completed"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "OnClick"), 2);
}

TEST_F(AnimatedButtonTest, ClearingTheSubscriptionsSilencesBothEvents) {
    button->ClearAllEventsSubscriptions();
    Tap(centre);
    RunSeconds(1.0f);
    // OnClick is a virtual method and not a subscription, so clearing the listeners leaves it
    // working.
    EXPECT_EQ(calls, Calls{"OnClick"});
}

// The scene's own animator and click state win over the default press.
TEST_F(AnimatedButtonTest, AButtonWithItsOwnAnimatorPlaysItsOwnClickState) {
    auto clip = std::make_shared<Engine::AnimationClip>("Bounce");
    // Both keys hold 1.5, so the exact scale does not depend on when in the clip it is read.
    clip->AddKeys("", "localScale", {{0.0f, Engine::Vector3{1.5f, 1.5f, 1.0f}}, {0.5f, Engine::Vector3{1.5f, 1.5f, 1.0f}}});
    clip->AddEvent(0.5f, "OnClickAnimationCompletedCallbeck");
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddState("Rest", nullptr);
    controller->AddState("Bounce", clip);

    Engine::GameObject* object = Square("Own", {200, 1000})->gameObject();
    // Inactive while the animator, its controller and the state name are put in place, so the
    // button wakes up with them already there.
    object->SetActive(false);
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    auto* own = object->AddComponent<AnimatedButton>();
    own->onClickAnimationProperty = "Bounce";
    int completed = 0;
    own->ClickAnimationCompleted.Subscribe([&] { ++completed; });
    object->SetActive(true);

    Tap({200, 1000});
    EXPECT_EQ(own->animator(), animator);
    EXPECT_EQ(animator->currentStateName(), "Bounce");
    EXPECT_EQ(own->transform()->localScale().x, 1.5f);
    RunSeconds(0.6f);
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace WidgetsTest
