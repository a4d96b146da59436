/*
 * Checks the level number label against a profile with four levels played, in two languages and
 * with no profile at all. The fixture assembles the label and the indicator on an inactive object,
 * so a test can set the language and the options first and then activate the object to make the
 * text appear. The label is read straight after activation, with no frame run in between.
 */
#include "src/screens/LevelNumberIndicator.h"

#include "src/progression/PlayerProfile.h"
#include "src/services/Orvane.h"
#include "src/services/OrvaneLanguage.h"
#include "tests/support/GameFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using Tarvo::Velorun::PlayerProfile;
using Tarvo::Velorun::Services::Orvane;
using Tarvo::Velorun::Services::OrvaneLanguage;
using Tarvo::Velorun::UI::LevelNumberIndicator;

class LevelNumberIndicatorTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        PlayerProfile::CreateNew();
        // Four levels played make 5 the next level and 4 the one just played.
        PlayerProfile::Current()->m_PlayedLevelsCount = 4;
        object = Engine::GameObject::Create("LevelNumber");
        // Switched off before the components are added, so the indicator is not enabled while its
        // label is still unset.
        object->SetActive(false);
        label = object->AddComponent<Engine::Text>();
        indicator = object->AddComponent<LevelNumberIndicator>();
        indicator->levelNumberLabel = label;
    }

    Engine::GameObject* object = nullptr;
    Engine::Text* label = nullptr;
    LevelNumberIndicator* indicator = nullptr;
};

TEST_F(LevelNumberIndicatorTest, ShowsTheNextLevelOrTheOneJustPlayedInThePlayersLanguage) {
    const struct {
        OrvaneLanguage language;
        bool minusOne;
        const char* shown;
    } cases[] = {
        {OrvaneLanguage::ChineseSimplified, false, "第 5 关"},
        {OrvaneLanguage::ChineseSimplified, true, "第 4 关"},
        {OrvaneLanguage::English, false, "Level 5"},
        {OrvaneLanguage::English, true, "Level 4"},
    };
    for (const auto& c : cases) {
        Orvane::changeLanguage(c.language);
        // Both settings are changed while the object is off, and the activation below picks them
        // up. Switching it off again at the end of the pass lets the next case activate it afresh.
        indicator->snowLevelMinusOne = c.minusOne;
        object->SetActive(true);
        EXPECT_EQ(label->text(), c.shown);
        // The number itself is checked as well as the text, so a wrong count can be told from a
        // wrong translation.
        EXPECT_EQ(indicator->levelNumber, c.minusOne ? 4 : 5);
        object->SetActive(false);
    }
}

TEST_F(LevelNumberIndicatorTest, ALanguageChangeRefreshesTheShownLabel) {
    Orvane::changeLanguage(OrvaneLanguage::ChineseSimplified);
    object->SetActive(true);
    ASSERT_EQ(label->text(), "第 5 关");
    Orvane::changeLanguage(OrvaneLanguage::English);
    // The object stays active here, so the refresh comes from this update of the localizers and
    // not from enabling it again.
    Tarvo::Localization::TextComponentLocalizerBase::ForceUpdateAll();
    EXPECT_EQ(label->text(), "Level 5");
}

TEST_F(LevelNumberIndicatorTest, WithoutAProfileItIsTheFirstLevel) {
    // Drops the profile that SetUp created. With no count to read, the label must fall back to
    // level 1 instead of failing.
    Tarvo::SingletonRegistry::ResetAllForTests();
    Orvane::changeLanguage(OrvaneLanguage::English);
    object->SetActive(true);
    EXPECT_EQ(label->text(), "Level 1");
}

} // namespace
