/*
 * Checks two windows that wait for the player to continue: the game over screen and the boss
 * unlock screen. The fixture builds both and gets them from the controller; each test shows one,
 * waits for its animation, taps its button and counts the finish callbacks. The main rule is that
 * one showing finishes once, however often it is asked to. Game over reports after the button's
 * press animation, while boss unlock reports at once.
 */
#include "content/ui/BossUnlockScreenUILayout.h"
#include "content/ui/GameOverScreenUILayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "src/screens/BossUnlockScreenUI.h"
#include "src/screens/GameOverScreenUI.h"
#include "src/ui/UIWindowDefaultAnimation.h"
#include "src/widgets/ButtonDefaultClickAnimation.h"
#include "tests/src/screens/ScreensFixture.h"

#include <memory>

namespace Tarvo::Velorun::Testing {
namespace {

using UI::BossUnlockScreenUI;
using UI::GameOverScreenUI;

// The extra 0.05 seconds carries each wait safely past the end of its animation, so the checks do
// not depend on the exact last frame.
constexpr float PastShowing = UI::UIWindowDefaultAnimation::ShowingDuration + 0.05f;
constexpr float PastHiding = UI::UIWindowDefaultAnimation::HidingDuration + 0.05f;
constexpr float PastPress = UI::ButtonDefaultClickAnimation::Duration + 0.05f;

class ContinueWindowsTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // Both windows are built into the layer before the controller is made, and GetWindow then
        // looks them up by type.
        Content::BuildGameOverScreenUI(windowsLayer);
        Content::BuildBossUnlockScreenUI(windowsLayer);
        MakeController();
        gameOver = controller->GetWindow<GameOverScreenUI>();
        bossUnlock = controller->GetWindow<BossUnlockScreenUI>();
        ASSERT_NE(gameOver, nullptr);
        ASSERT_NE(bossUnlock, nullptr);
    }
    // The car preview is a fixed sprite, so the avatar is the only image path a test varies.
    // Finishing through these parameters adds 1 to the counter.
    std::shared_ptr<BossUnlockScreenUI::Parameters> Boss(const std::string& avatar, int reward) {
        auto parameters = std::make_shared<BossUnlockScreenUI::Parameters>();
        parameters->boss.Name = "Chen";
        parameters->boss.Avatar = avatar;
        parameters->boss.CarPreview = "UI/Sprites/IconFlag";
        parameters->rewardAmount = reward;
        parameters->onFinish = [this] { ++finishes; };
        return parameters;
    }
    // The named object must exist and carry a Text, as neither is checked before use.
    static std::string TextOf(const UI::UIWindowBase* window, const std::string& name) {
        return Named(window, name)->gameObject()->GetComponent<Engine::Text>()->text();
    }

    GameOverScreenUI* gameOver = nullptr;
    BossUnlockScreenUI* bossUnlock = nullptr;
    int finishes = 0;
};

TEST_F(ContinueWindowsTest, GameOverFinishesOnceWhenTheNextButtonsPressHasPlayedOut) {
    auto parameters = std::make_shared<GameOverScreenUI::Parameters>();
    parameters->onFinish = [this] { ++finishes; };
    controller->ChangeScreenUITo<GameOverScreenUI>(parameters, false);
    RunSeconds(PastShowing);
    // Pressed and released by hand, with a frame after each, to look at the counter while the
    // button's animation is still running.
    finger.Press(CentreOf(Named(gameOver, "NextButton")));
    RunFrames(1);
    finger.Release();
    RunFrames(1);
    EXPECT_EQ(finishes, 0) << "the press is still playing";
    // A second tap while it plays is not taken.
    TapOn(gameOver, "NextButton");
    // Both taps have had time to play out, so a count of 1 shows that the second one was ignored.
    RunSeconds(PastPress);
    EXPECT_EQ(finishes, 1);
}

TEST_F(ContinueWindowsTest, BossUnlockShowsTheBossAndItsRewardAndContinuesOncePerShowing) {
    controller->ChangeScreenUITo<BossUnlockScreenUI>(Boss("UI/Sprites/IconSkull", 1500), false);
    EXPECT_EQ(TextOf(bossUnlock, "BossName"), "Chen");
    EXPECT_EQ(TextOf(bossUnlock, "Amount"), "1500");
    EXPECT_EQ(bossUnlock->avatarImg->sprite(), Engine::Sprite::Load("UI/Sprites/IconSkull"));
    EXPECT_EQ(bossUnlock->carImg->sprite(), Engine::Sprite::Load("UI/Sprites/IconFlag"));

    RunSeconds(PastShowing);
    TapOn(bossUnlock, "ContinueButton");
    // Asks for a finish directly after the tap has already caused one; the counter must stay at 1.
    bossUnlock->Finish();
    EXPECT_EQ(finishes, 1);
    // The window counts as no longer shown immediately, but stays active until its hiding
    // animation has ended.
    EXPECT_FALSE(bossUnlock->IsShowed());
    RunSeconds(PastHiding);
    EXPECT_FALSE(bossUnlock->IsActive());

    // Shown again as a popup: it continues again.
    controller->ShowPopup<BossUnlockScreenUI>(Boss("UI/Sprites/IconSkull", 10), [this] { finishes += 10; });
    RunSeconds(PastShowing);
    TapOn(bossUnlock, "ContinueButton");
    EXPECT_EQ(finishes, 11);
}

TEST_F(ContinueWindowsTest, ABossImageThatCannotBeLoadedShowsAStandInAndSaysWhichPath) {
    controller->ChangeScreenUITo<BossUnlockScreenUI>(Boss("Sprites/Bosses/Missing_Avatar", 5), false);
    // The window still opens with a fallback picture, and the log names the path that failed so
    // the bad entry can be found.
    EXPECT_EQ(bossUnlock->avatarImg->sprite(), Engine::Sprite::Load(BossUnlockScreenUI::FallbackAvatar));
    EXPECT_TRUE(log->Contains("Sprites/Bosses/Missing_Avatar"));
}

} // namespace
} // namespace Tarvo::Velorun::Testing
