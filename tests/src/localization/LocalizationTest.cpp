/*
 * Covers the way from a text or key to the words on screen. Localizator turns texts into keys and
 * asks Orvane for a translation in the current language, falling back to the default text.
 * LocalizedText carries a key with its default, and the localizer and binder components write the
 * result into a text component. The language and the resource root are shared state: tests that
 * move the root set it back, and those that change the language do so before the lookups that
 * depend on it.
 */
#include "src/localization/EnumLocalizationToTextComponentBinder.h"
#include "src/localization/Localizator.h"
#include "src/localization/LocalizedText.h"
#include "src/localization/TextLocalizerBase.h"
#include "src/progression/Spec.h"
#include "src/services/Orvane.h"
#include "tests/support/GameFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/json/JsonRecord.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Tarvo::Localization {
namespace {

using Velorun::Services::Orvane;
using Velorun::Services::OrvaneLanguage;

class LocalizationTest : public TestSupport::GameFixture {};

TEST_F(LocalizationTest, KeysAreMadeFromTextsByTheKeyRule) {
    // Outer blanks are trimmed first, then inner spaces become underscores, letters go to lower
    // case, and other characters are dropped, though '@' stays. The last case shows the order: the
    // three bytes of a Chinese character vanish after trimming, so the space behind them survives
    // as a leading underscore.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"NoName", "noname"},          {"Top Speed!", "top_speed"}, {"  Neon Blue 2 \t", "neon_blue_2"},
        {"mail@Home", "mail@home"},    {"", ""},                    {"a\tb", "ab"},
        {"\xE7\xBA\xA2 Red", "_red"},
    };
    for (const auto& [text, key] : cases) EXPECT_EQ(Localizator::TextToLocalizationKey(text), key) << "'" << text << "'";
}

TEST_F(LocalizationTest, WithoutATranslationTheDefaultTextIsShownWithItsFirstValue) {
    struct Case {
        std::string defaultText, param, expected;
    };
    // The single value goes into {1}, wherever that occurs. {0} is left for the caller to fill,
    // and without a value {1} stays visible too.
    const std::vector<Case> cases = {
        {"Level {0}", "", "Level {0}"},
        {"Get {1} coins", "300", "Get 300 coins"},
        {"{1} and {1}", "x", "x and x"},
        {"Get {1} coins", "", "Get {1} coins"},
        {"no value here", "7", "no value here"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Localizator::Localize("no_such_key_anywhere", c.defaultText, c.param), c.expected) << c.defaultText;
}

TEST_F(LocalizationTest, TranslationsComeFromTheLanguageTableOfThePublisher) {
    EXPECT_EQ(Orvane::CurrentLanguage(), OrvaneLanguage::ChineseSimplified);
    EXPECT_EQ(Localizator::Localize("spec_handling", "handling"), "操控");
    // The translation keeps the caller's own placeholder.
    EXPECT_EQ(Localizator::Localize("level_number_indicator", "Level {0}", "5"), "第 {0} 关");
    // The switch works at once: the next lookup of the same key gives the English text.
    Orvane::changeLanguage(OrvaneLanguage::English);
    EXPECT_EQ(Localizator::Localize("spec_handling", "handling"), "Handling");
    EXPECT_EQ(LocalizedText("spec_top_speed", "top speed").GetLocalizedText(), "Top speed");
    // Without a key nothing is looked up.
    EXPECT_EQ(LocalizedText("", "spec_handling").GetLocalizedText(), "spec_handling");
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(LocalizationTest, ThePublisherPutsValuesIntoItsNumberedPlaceholders) {
    // Points the resources at the test's own folder, so the table written below is the one that
    // gets read.
    Engine::Resources::SetRoot(dataDir);
    std::filesystem::create_directories(dataDir / "Localization");
    // The entry "broken" is a number where a text is expected. It counts as having no message and
    // is named in the log.
    std::ofstream(dataDir / "Localization/zh.json") << R"({"coins": "获得 {1} 金币, {2}", "broken": 3})";
    EXPECT_TRUE(Orvane::hasLocalizedMessage("coins"));
    EXPECT_FALSE(Orvane::hasLocalizedMessage("broken"));
    EXPECT_EQ(Orvane::getLocalizedString("coins", "300", "ok"), "获得 300 金币, ok");
    // A placeholder without a value is left as it stands.
    EXPECT_EQ(Orvane::getLocalizedString("coins", "300"), "获得 300 金币, {2}");
    EXPECT_EQ(Orvane::getLocalizedString("absent"), "absent");
    // Several lookups went through the table, yet the bad entry is logged only once.
    ASSERT_EQ(log->errors.size(), 1u);
    EXPECT_NE(log->errors[0].find("broken"), std::string::npos) << log->errors[0];
    // A language without a table shows every default text.
    Orvane::changeLanguage(OrvaneLanguage::English);
    EXPECT_EQ(Localizator::Localize("coins", "Get {1} coins", "5"), "Get 5 coins");
    Engine::Resources::SetRoot(VELORUN_SOURCE_RESOURCES);
}

TEST_F(LocalizationTest, LocalizedTextsReadAndWriteUnderTheirFieldNames) {
    // Given only a text, the constructor derives the key from it by the key rule.
    const LocalizedText fromText("Neon Blue");
    EXPECT_EQ(fromText.Key(), "neon_blue");
    EXPECT_EQ(fromText.DefaultText(), "Neon Blue");
    const auto json = Engine::JsonRecord::ToJson(fromText);
    EXPECT_EQ(json.dump(), R"({"localizationKey":"neon_blue","defaultText":"Neon Blue"})");
    LocalizedText read;
    std::vector<std::string> errors;
    Engine::JsonRecord::FromJson(json, read, errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(read, fromText);
}

// Stands in for a text component. It keeps the last text and counts the writes, so a repeated
// write of the same words can still be seen.
struct FakeText : Engine::Component {
    void SetText(const std::string& value) {
        text = value;
        ++writes;
    }
    std::string text;
    int writes = 0;
};

struct FakeLocalizer : TextLocalizerBase<FakeText> {};

TEST_F(LocalizationTest, LocalizersFillTheirTextWhenEnabledAndWhenAllAreRefreshed) {
    Engine::GameObject* first = Engine::GameObject::Create("First");
    auto* firstText = first->AddComponent<FakeText>();
    // Adding a localizer to an active object would enable it, and so write, before its text is
    // set. With the object inactive, the first write waits for SetActive(true).
    first->SetActive(false);
    auto* firstLocalizer = first->AddComponent<FakeLocalizer>();
    firstLocalizer->localizedText = LocalizedText("spec_handling", "handling");
    first->SetActive(true);
    EXPECT_EQ(firstText->text, "操控");

    Engine::GameObject* second = Engine::GameObject::Create("Second");
    auto* secondText = second->AddComponent<FakeText>();
    // This object is active, so the localizer writes once on being added, before this assignment.
    // ForceUpdateAll makes the second write, hence the count of 2 below.
    second->AddComponent<FakeLocalizer>()->localizedText = LocalizedText("Plain words");
    ASSERT_EQ(TextComponentLocalizerBase::ActiveLocalizers().size(), 2u);
    // The list keeps the order in which the localizers were enabled.
    EXPECT_EQ(TextComponentLocalizerBase::ActiveLocalizers()[0], firstLocalizer);

    Orvane::changeLanguage(OrvaneLanguage::English);
    firstLocalizer->SetEnabled(false);
    TextComponentLocalizerBase::ForceUpdateAll();
    EXPECT_EQ(firstText->text, "操控") << "a disabled localizer is left alone";
    EXPECT_EQ(secondText->text, "Plain words");
    EXPECT_EQ(secondText->writes, 2);
    // Enabling looks the text up again, which brings in the language change missed while disabled.
    firstLocalizer->SetEnabled(true);
    EXPECT_EQ(firstText->text, "Handling");
    // Destroying the object also takes its localizer off the active list, so no refresh reaches a
    // dead component.
    Engine::World::DestroyImmediate(second);
    EXPECT_EQ(TextComponentLocalizerBase::ActiveLocalizers().size(), 1u);
    Engine::World::DestroyImmediate(first);
}

TEST_F(LocalizationTest, EnumBindersShowTheMembersTextOrSayItHasNone) {
    using Binder = EnumLocalizationToTextComponentBinder<FakeText, Velorun::Spec>;
    Engine::GameObject* label = Engine::GameObject::Create("SpecLabel");
    auto* text = label->AddComponent<FakeText>();
    // Kept inactive until the enum value is set, so that the first write already shows the right
    // member.
    label->SetActive(false);
    auto* binder = label->AddComponent<Binder>();
    binder->enumValue = Velorun::Spec::TopSpeed;
    label->SetActive(true);
    EXPECT_EQ(text->text, "极速");
    EXPECT_EQ(binder->LocalizationKey(), "spec_top_speed");
    EXPECT_EQ(binder->DefaultText(), "top speed");

    // No member of Spec has the value 9. The refresh then logs one error with the object's name
    // and the number, and leaves the earlier text in place.
    binder->enumValue = static_cast<Velorun::Spec>(9);
    binder->RefreshTextComponentText();
    EXPECT_EQ(text->text, "极速");
    ASSERT_EQ(log->errors.size(), 1u);
    EXPECT_EQ(log->errors[0], "<b>[SpecLabel]</b> Enum value <b>9</b> doesn't have LocalizedTextAttribute!");
    Engine::World::DestroyImmediate(label);
}

} // namespace
} // namespace Tarvo::Localization
