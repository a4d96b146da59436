/*
 * Plays the 3-2-1 countdown window through simulated time and samples what is drawn at chosen
 * moments. The fixture builds the window into the windows layer, and each test starts it with Show
 * and then advances time with RunSeconds. The drawn number is read from the canvas group alphas,
 * its pop-in from the transform scale, and the end of the countdown from IsShowed.
 */
#include "content/ui/CountdownScreenUILayout.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "src/screens/CountdownScreenAnimation.h"
#include "src/screens/CountdownScreenUI.h"
#include "tests/src/ui/UIWindowsFixture.h"

#include <string>

namespace Tarvo::Velorun::UI {
namespace {

class CountdownScreenUITest : public UiWindowsTest::UIWindowsFixture {
protected:
    void SetUp() override {
        UIWindowsFixture::SetUp();
        Content::BuildCountdownScreenUI(windowsLayer);
        window = windowsLayer->GetChild(0)->gameObject()->GetComponent<CountdownScreenUI>();
        ASSERT_NE(window, nullptr);
    }
    float NumberAlpha(int index) const {
        Engine::Transform* number = window->transform()->Find(CountdownScreenAnimation::NumberPath(index));
        return number->gameObject()->GetComponent<Engine::CanvasGroup>()->alpha();
    }
    // The one number fully drawn, or "" when none or more than one is.
    std::string Visible() const {
        std::string shown;
        for (int i = 0; i < CountdownScreenAnimation::NumberCount; ++i) {
            // An alpha between 0.1 and 0.9 is mid-fade and ends the search with "", while 0.1 or
            // less counts as hidden. Fully drawn numbers are appended, so two at once would give a
            // two-digit string that matches no expected value.
            if (NumberAlpha(i) > 0.9f) shown += CountdownScreenAnimation::Numbers[static_cast<size_t>(i)];
            else if (NumberAlpha(i) > 0.1f) return "";
        }
        return shown;
    }

    CountdownScreenUI* window = nullptr;
};

TEST_F(CountdownScreenUITest, ShowsThreeTwoOneASecondEachAndIsShownAfterThreeSeconds) {
    window->Show(nullptr);
    struct Moment {
        float at;
        const char* visible;
        bool showed;
    };
    const Moment moments[] = {{0.5f, "3", false}, {1.5f, "2", false}, {2.5f, "1", false},
                              {2.95f, "", false}, {3.05f, "", true}};
    float now = 0.0f;
    for (const Moment& m : moments) {
        // The moments are absolute, so only the difference is run: 0.5 s, then 1.0 s, and 0.1 s
        // for the last step.
        RunSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(Visible(), m.visible) << "at " << m.at;
        EXPECT_EQ(window->IsShowed(), m.showed) << "at " << m.at;
    }
}

TEST_F(CountdownScreenUITest, EachNumberPopsInFromLarge) {
    window->Show(nullptr);
    Engine::Transform* two = window->transform()->Find(CountdownScreenAnimation::NumberPath(1));
    // The second number starts at 1 s, so this samples it 0.02 s into its pop, while it is still
    // large.
    RunSeconds(1.02f);
    EXPECT_GT(two->localScale().x, 1.3f);
    RunSeconds(0.3f);
    EXPECT_NEAR(two->localScale().x, 1.0f, 0.01f);
}

TEST_F(CountdownScreenUITest, KeepsStepWithGameTime) {
    Engine::Time::SetTimeScale(0.5f);
    window->Show(nullptr);
    // At half speed 3.05 s is 1.525 s of game time, within the second number. The next 3 s bring
    // it to 3.025 s, just past the end.
    RunSeconds(3.05f);
    EXPECT_FALSE(window->IsShowed());
    EXPECT_EQ(Visible(), "2");
    RunSeconds(3.0f);
    EXPECT_TRUE(window->IsShowed());
    // The time scale is static, so leaving it at 0.5 would slow whatever runs next in this
    // process.
    Engine::Time::SetTimeScale(1.0f);
}

} // namespace
} // namespace Tarvo::Velorun::UI
