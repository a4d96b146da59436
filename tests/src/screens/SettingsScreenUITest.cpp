/*
 * Runs the settings screen through taps and checks both what it draws and what it stores. Each
 * test prepares the channel, the consent rules or the stored settings first, then opens the window
 * and waits for it to be fully shown. Switches are checked in three places: their own state, the
 * drawing of knob and track, and the player settings behind them. The last test goes through the
 * start screen to check the way in and back.
 */
#include "content/ui/SettingsScreenUILayout.h"
#include "content/ui/StartScreenUILayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/progression/PlayerSettings.h"
#include "src/screens/SettingsScreenUI.h"
#include "src/screens/StartScreenUI.h"
#include "src/services/Orvane.h"
#include "src/ui/UIWindowDefaultAnimation.h"
#include "src/widgets/ToggleAnimated.h"
#include "tests/src/screens/ScreensFixture.h"

#include <string>

namespace Tarvo::Velorun::Testing {
namespace {

using Services::Orvane;
using UI::SettingsScreenUI;
using UI::StartScreenUI;
using UI::ToggleAnimated;

constexpr float PastShowing = UI::UIWindowDefaultAnimation::ShowingDuration + 0.05f;
constexpr float PastHiding = UI::UIWindowDefaultAnimation::HidingDuration + 0.05f;
// A switch has to be at rest before its drawing is read, because the knob is compared with its
// exact end position.
constexpr float PastSlide = ToggleAnimated::SlideDuration + 0.05f;

class SettingsScreenUITest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // Loaded after the base fixture has made its fresh game, and before a test reaches the
        // settings through Current().
        PlayerSettings::Load();
        Content::BuildStartScreenUI(windowsLayer);
        Content::BuildSettingsScreenUI(windowsLayer);
        MakeController();
        window = controller->GetWindow<SettingsScreenUI>();
        ASSERT_NE(window, nullptr);
    }
    // The screen reads what it shows on its first activation: set the channel and settings before.
    void Open() {
        controller->ChangeScreenUITo<SettingsScreenUI>(nullptr, false);
        RunSeconds(PastShowing);
        ASSERT_TRUE(window->IsShowed());
    }
    // The name must belong to an object of the window that carries a Text, since both lookups are
    // used directly.
    std::string TextOf(const std::string& name) const {
        return Named(window, name)->gameObject()->GetComponent<Engine::Text>()->text();
    }
    // Whether the switch is drawn on: knob at the right end over a green track. Fails when it is drawn neither way.
    bool DrawnOn(const ToggleAnimated* toggle) const {
        // The comparisons are exact, so a knob still sliding between -knobTravel and knobTravel,
        // or one with the other state's colour, matches neither and fails the test.
        const float x = toggle->knob->anchoredPosition().x;
        const Engine::Color color = toggle->track->color();
        const bool on = x == toggle->knobTravel && color == ToggleAnimated::OnColor;
        const bool off = x == -toggle->knobTravel && color == ToggleAnimated::OffColor;
        EXPECT_TRUE(on || off) << "knob at " << x;
        return on;
    }

    SettingsScreenUI* window = nullptr;
};

TEST_F(SettingsScreenUITest, TheContactLineShowsOnlyOnTheChannelsThatHaveOne) {
    struct Case {
        const char* channel;
        const char* starts;  // empty: the line is empty
    };
    // Channel names are matched by case: "vivo" has a contact line and "VIVO" has none.
    const Case cases[] = {{"", ""}, {"huawei", ""}, {"VIVO", ""}, {"vivo", "邮箱地址："}, {"oppo", "客服 QQ："}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Orvane::SetChannelName(c.channel);
        Open();
        const std::string line = TextOf("ContactLabel");
        if (std::string(c.starts).empty()) {
            EXPECT_EQ(line, "") << c.channel;
        } else {
            // Searching backwards from position 0 can match at the very start only, so this is a
            // "starts with" test.
            EXPECT_EQ(line.rfind(c.starts, 0), 0u) << c.channel << ": " << line;
            EXPECT_GT(line.size(), std::string(c.starts).size()) << c.channel << ": the address itself";
        }
        EXPECT_FALSE(Orvane::BuildVersion().empty());
        EXPECT_EQ(TextOf("VersionLabel"), Orvane::BuildVersion());
    }
}

TEST_F(SettingsScreenUITest, TheConsentButtonShowsOnlyWhereConsentRulesApplyAndWithdrawsConsent) {
    Open();
    EXPECT_FALSE(Named(window, "GdprButton")->gameObject()->activeInHierarchy()) << "not applicable by default";

    // The first opening has already fixed what the window shows, so the applicable case needs
    // newly built windows.
    TearDown();
    SetUp();
    Orvane::SetGdprApplicable(true);
    Open();
    ASSERT_TRUE(Named(window, "GdprButton")->gameObject()->activeInHierarchy());
    // Consent counts as given before the tap, so the change to false below can be put down to the
    // button.
    EXPECT_TRUE(Orvane::IsGdprConsentGiven());
    TapOn(window, "GdprButton");
    EXPECT_FALSE(Orvane::IsGdprConsentGiven());
}

TEST_F(SettingsScreenUITest, PressingTheVibrationSwitchTwiceRestoresTheDrawingAndTheStoredFlag) {
    // Both starting values are tried, so the result does not rest on the default: on, off, on in
    // one pass and off, on, off in the other.
    for (const bool first : {true, false}) {
        TearDown();
        SetUp();
        PlayerSettings::Current()->SetIsVibrationEnabled(first);
        Open();
        // Fetched inside the loop, because each SetUp builds a new window with new switches.
        const ToggleAnimated* toggle = window->tapticToggle.Get();
        EXPECT_EQ(toggle->IsOn(), first);
        EXPECT_EQ(DrawnOn(toggle), first);

        TapOn(window, "VibrationToggle");
        RunSeconds(PastSlide);
        EXPECT_EQ(toggle->IsOn(), !first);
        EXPECT_EQ(DrawnOn(toggle), !first);
        EXPECT_EQ(PlayerSettings::Current()->IsVibrationEnabled(), !first);
        EXPECT_EQ(window->audioToggle->IsOn(), true) << "the other switch stays";

        TapOn(window, "VibrationToggle");
        RunSeconds(PastSlide);
        EXPECT_EQ(toggle->IsOn(), first);
        EXPECT_EQ(DrawnOn(toggle), first);
        EXPECT_EQ(PlayerSettings::Current()->IsVibrationEnabled(), first);
    }
}

TEST_F(SettingsScreenUITest, TheAudioSwitchIsStoredAtOnceAndReadOnTheNextStart) {
    Open();
    TapOn(window, "AudioToggle");
    EXPECT_FALSE(window->audioToggle->IsOn());
    EXPECT_TRUE(window->tapticToggle->IsOn());
    // Nothing here saves explicitly between the tap and the restart, so finding audio off after
    // loading shows that the tap itself stored it. Vibration must come back unchanged.
    Restart();
    PlayerSettings::Load();
    EXPECT_FALSE(PlayerSettings::Current()->IsAudioEnabled());
    EXPECT_TRUE(PlayerSettings::Current()->IsVibrationEnabled());
}

TEST_F(SettingsScreenUITest, TheStartScreenOpensItAndBackReturnsToTheStartScreen) {
    controller->ShowStartScreenUI();
    RunSeconds(PastShowing);
    auto* start = controller->GetWindow<StartScreenUI>();
    ASSERT_EQ(controller->CurrentUI(), start);

    TapOn(start, "SettingsButton");
    // Allows for the old screen hiding and the new one showing one after the other.
    RunSeconds(PastHiding + PastShowing);
    ASSERT_EQ(controller->CurrentUI(), window);
    EXPECT_TRUE(window->IsShowed());
    EXPECT_FALSE(start->IsActive());

    TapOn(window, "BackButton");
    RunSeconds(PastHiding + PastShowing);
    EXPECT_EQ(controller->CurrentUI(), start);
    EXPECT_TRUE(start->IsShowed());
    EXPECT_FALSE(window->IsActive());
}

} // namespace
} // namespace Tarvo::Velorun::Testing
