/*
 * Drives the gameplay HUD through the global event manager and reads back its progress bar, speed
 * label and speed gauge. Progress and Speed invoke the same events the window listens to; the
 * label and gauge are checked straight after the event, while the bar needs frames to run because
 * a damper moves it. The gauge also depends on the current player's car, which only its own test
 * creates. Switching the window's object off and on is used to check that the readings start again
 * from zero.
 */
#include "content/ui/GameplayScreenLayout.h"
#include "src/cars/PlayerCarActor.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/screens/GameplayScreenUI.h"
#include "src/widgets/ProgressBarWidget.h"
#include "src/widgets/ProgressBarWidgetValueDamper.h"
#include "tests/src/screens/HudFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

namespace HudTests {
namespace {

using Tarvo::Velorun::UI::GameplayScreenUI;

// The gameplay screen as the game lays it out, shown.
class GameplayScreenUITest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        Engine::RectTransform* layer = MakeWindowsLayer();
        Tarvo::Velorun::Content::BuildGameplayScreenUI(layer);
        window = layer->gameObject()->GetComponentInChildren<GameplayScreenUI>(true);
        ASSERT_NE(window, nullptr);
        window->Show(std::make_shared<GameplayScreenUI::Parameters>(6));
    }

    // The bar's displayed value from 0 to 1, which lags behind the last progress reported.
    float Bar() const { return window->levelProgressBarUI->NormalizedValue(); }
    std::string SpeedLabel() const { return window->carSpeedLabel->text(); }
    float Gauge() const { return window->carSpeedFillImg->fillAmount(); }
    static void Progress(float value) { Tarvo::The::EventManager().LevelProgressChanged.Invoke(value); }
    static void Speed(float value) { Tarvo::The::EventManager().PlayerCarSpeedChanged.Invoke(value); }
    // Adding 0.5 before the cast rounds to the nearest frame count, so a quotient such as 11.9999
    // gives 12 frames and not 11.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / frameDelta + 0.5f)); }

    GameplayScreenUI* window = nullptr;
};

TEST_F(GameplayScreenUITest, KeepsItsOwnParametersOnly) {
    ASSERT_NE(window->WindowParameters(), nullptr);
    EXPECT_EQ(window->WindowParameters()->totalCarsNumber, 6);
    // The base parameter type is not the one this window takes, so the six cars stored by Show
    // must be replaced by null and not kept as stale data.
    window->ApplyWindowParameters(std::make_shared<Tarvo::Velorun::UI::UIWindowParameters>());
    EXPECT_EQ(window->WindowParameters(), nullptr);
}

// The bar follows the reported progress over the late updates, at most a whole bar per second.
TEST_F(GameplayScreenUITest, TheBarGlidesAfterTheReportedProgress) {
    EXPECT_FLOAT_EQ(window->ProgressDamper()->smoothDampTime, window->valueSmoothingTime);
    EXPECT_FLOAT_EQ(window->ProgressDamper()->maxSpeed, 1.0f);
    Progress(0.6f);
    // The event only sets the target. No frame has run yet, so the bar has not moved.
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    RunSeconds(0.2f);
    EXPECT_GT(Bar(), 0.0f);
    // At one whole bar per second, 0.2 s allows at most 0.2; the extra 0.01 covers frame rounding.
    EXPECT_LE(Bar(), 0.2f + 0.01f);
    RunSeconds(2.0f);
    EXPECT_NEAR(Bar(), 0.6f, 0.005f);
    Progress(0.3f);
    // A single frame is enough to tell a glide from a jump: going down, the bar must still be
    // above its new target of 0.3.
    RunFrames(1);
    EXPECT_GT(Bar(), 0.3f);
    RunSeconds(2.0f);
    EXPECT_NEAR(Bar(), 0.3f, 0.005f);
}

TEST_F(GameplayScreenUITest, TheBarStartsAtZeroEveryTimeTheWindowIsEnabled) {
    Progress(0.7f);
    RunSeconds(2.0f);
    ASSERT_NEAR(Bar(), 0.7f, 0.005f);

    // Switched off with the bar near 0.7, so a zero after enabling can only come from a reset.
    window->gameObject()->SetActive(false);
    // Progress reported while the window is off moves nothing.
    Progress(0.9f);
    RunSeconds(0.5f);
    window->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    // The damper keeps its own value. If only the bar were cleared, the next late update would
    // write the old position back.
    EXPECT_FLOAT_EQ(window->ProgressDamper()->CurrentValue(), 0.0f);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Bar(), 0.0f) << "the earlier progress must not carry over";
    Progress(0.9f);
    RunSeconds(0.1f);
    EXPECT_GT(Bar(), 0.0f);
    // The restart glides from zero too: 0.1 s at full speed covers about 0.1, far below the 0.9
    // just reported.
    EXPECT_LT(Bar(), 0.5f);
}

TEST_F(GameplayScreenUITest, TheSpeedLabelShowsTheSpeedRoundedDown) {
    // Fractions are cut and not rounded, so 57.9 shows 57. NaN and infinity have no integer value,
    // and converting them to int is undefined in C++, so they must show 0.
    const struct {
        float speed;
        const char* shown;
    } cases[] = {
        {57.9f, "57"}, {0.99f, "0"}, {120.0f, "120"}, {8.5f, "8"}, {std::numeric_limits<float>::quiet_NaN(), "0"},
        {std::numeric_limits<float>::infinity(), "0"},
    };
    for (const auto& c : cases) {
        Speed(c.speed);
        EXPECT_EQ(SpeedLabel(), c.shown) << c.speed;
    }
}

// A race frame must not build strings: the label is written only when the whole number changes.
TEST_F(GameplayScreenUITest, TheSpeedLabelIsWrittenOnlyWhenTheWholeNumberChanges) {
    Speed(57.2f);
    // The marker text reveals a write: 57.8 has the same whole number as 57.2 and must leave it,
    // while 58.1 must overwrite it.
    window->carSpeedLabel->SetText("untouched");
    Speed(57.8f);
    EXPECT_EQ(SpeedLabel(), "untouched");
    Speed(58.1f);
    EXPECT_EQ(SpeedLabel(), "58");
}

TEST_F(GameplayScreenUITest, TheGaugeIsTheSpeedOverThePlayersTopSpeedAndZeroWithoutOne) {
    Speed(50.0f);
    EXPECT_FLOAT_EQ(Gauge(), 0.0f) << "no player's car";

    // From here on there is a current player's car whose top speed can divide the speed.
    Tarvo::Velorun::PlayerCarActor::PerfromInitialSetup("");
    Tarvo::Velorun::PlayerCarActor* car = Tarvo::The::PlayerCar();
    ASSERT_NE(car, nullptr);
    // 50 over 200 fills a quarter, and 250 over 200 would be 1.25 but is held at 1. A top speed of
    // zero or below gives an empty gauge instead of a division by zero or a negative fill.
    const struct {
        int topSpeed;
        float speed;
        float gauge;
    } cases[] = {
        {200, 50.0f, 0.25f}, {200, 250.0f, 1.0f}, {0, 50.0f, 0.0f}, {-10, 50.0f, 0.0f}, {200, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        // The top speed is set before the event because the gauge is read right after the event,
        // with no frame in between.
        car->SetMaxSpeedByCarTier(c.topSpeed);
        Speed(c.speed);
        EXPECT_FLOAT_EQ(Gauge(), c.gauge) << c.topSpeed << " " << c.speed;
    }
}

TEST_F(GameplayScreenUITest, EnablingShowsZeroSpeed) {
    // Gives the label something other than zero to lose, since otherwise the check after enabling
    // would pass without a reset.
    Speed(88.0f);
    window->gameObject()->SetActive(false);
    window->gameObject()->SetActive(true);
    EXPECT_EQ(SpeedLabel(), "0");
    EXPECT_FLOAT_EQ(Gauge(), 0.0f);
}

} // namespace
} // namespace HudTests
