/*
 * Checks the stored settings and the integer switches that stand beside them in PlayerPrefs.
 * Settings are loaded from one JSON document, applied to the device, and saved again on a change,
 * with an event for each changed flag. The switches are plain integers under their own keys, read
 * without loading the settings.
 */
#include "engine/platform/Haptics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "src/progression/PlayerSettings.h"
#include "src/progression/PreferenceSwitches.h"
#include "tests/support/GameFixture.h"

#include <nlohmann/json.hpp>

namespace Tarvo::Velorun {
namespace {

using Engine::PlayerPrefs;

class PlayerSettingsTest : public TestSupport::GameFixture {};

TEST_F(PlayerSettingsTest, DefaultsAreAllOnButThePrivacyFlagAndAreApplied) {
    // Turned off beforehand, so that finding haptics on after the load proves that the default was
    // applied and not just left as it was.
    Engine::Haptics::SetEnabled(false);
    PlayerSettings::Load();
    const PlayerSettings& s = *PlayerSettings::Current();
    EXPECT_TRUE(s.IsSoundEnabled() && s.IsMusicEnabled() && s.IsVibrationEnabled());
    EXPECT_FALSE(s.IsPrivacyPolicyAccepted());
    EXPECT_TRUE(Engine::Haptics::IsEnabled());
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerSettings"));
}

TEST_F(PlayerSettingsTest, AudioSwitchAppliesRaisesAndSavesForEachHalf) {
    PlayerSettings::Load();
    int changes = 0;
    Action<> onChanged([&changes] { ++changes; });
    PlayerSettings::Changed.Subscribe(onChanged);
    PlayerSettings::Current()->SetIsVibrationEnabled(false);
    PlayerSettings::Current()->SetIsAudioEnabled(false);
    // The event is static and outlives this test, while the handler writes to a local counter, so
    // it has to be removed before the function ends.
    PlayerSettings::Changed.Unsubscribe(onChanged);
    // One change comes from vibration and two from audio, which switches sound and music one after
    // the other.
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(Engine::Haptics::IsEnabled());
    const auto stored = nlohmann::json::parse(PlayerPrefs::GetString("PlayerSettings"));
    EXPECT_EQ(stored, nlohmann::json::parse(R"({"m_IsSoundEnabled": false, "m_IsMusicEnabled": false,
        "m_IsVibrationEnabled": false, "m_IsPrivacyPolicyAccepted": false})"));
    Restart();
    PlayerSettings::Load();
    EXPECT_FALSE(PlayerSettings::Current()->IsAudioEnabled());
}

TEST_F(PlayerSettingsTest, UnparsableDocumentIsKeptAndDefaultsAreUsed) {
    // The text breaks off inside the word false. Sound still comes out on, because nothing is
    // taken from a document that cannot be parsed.
    PlayerPrefs::SetString("PlayerSettings", "{\"m_IsSoundEnabled\": fal");
    PlayerSettings::Load();
    EXPECT_TRUE(PlayerSettings::Current()->IsSoundEnabled());
    EXPECT_EQ(PlayerPrefs::GetString("PlayerSettings.corrupt"), "{\"m_IsSoundEnabled\": fal");
    EXPECT_TRUE(log->Contains("PlayerSettings load error: "));
}

struct SwitchCase {
    int stored;
    bool freeAds;
    bool botsDisabled;
};

class PreferenceSwitchValues : public TestSupport::GameFixture, public ::testing::WithParamInterface<SwitchCase> {};

// Both keys get the same integer, which shows that the two switches interpret it differently.
TEST_P(PreferenceSwitchValues, ReadTheStoredIntegers) {
    PlayerPrefs::SetInt(PreferenceSwitches::FreeAdsModeKey, GetParam().stored);
    PlayerPrefs::SetInt(PreferenceSwitches::BotsDisabledKey, GetParam().stored);
    EXPECT_EQ(PreferenceSwitches::IsFreeAdsModeEnabled(), GetParam().freeAds);
    EXPECT_EQ(PreferenceSwitches::IsBotsDisabled(), GetParam().botsDisabled);
}

// The value 2 separates the rules: free ads accepts it as on, while the bots switch is on for 1
// and not for 2. With 0 or -1 both are off.
INSTANTIATE_TEST_SUITE_P(Values, PreferenceSwitchValues,
                         ::testing::Values(SwitchCase{0, false, false}, SwitchCase{1, true, true},
                                           SwitchCase{2, true, false}, SwitchCase{-1, false, false}));

TEST_F(PlayerSettingsTest, SwitchesAreWrittenAsOneOrZero) {
    PreferenceSwitches::SetBotsDisabled(true);
    PreferenceSwitches::SetFreeAdsModeEnabled(false);
    EXPECT_EQ(PlayerPrefs::GetInt(PreferenceSwitches::BotsDisabledKey), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(PreferenceSwitches::FreeAdsModeKey), 0);
}

} // namespace
} // namespace Tarvo::Velorun
