/*
 * Keeps the SDK status, consent flags, channel name and translation table in one shared State
 * behind static functions. Current creates that State on first use, so setters and lookups work
 * before Start. A text lookup goes through Translations, which loads the table for the current
 * language once and keeps it until changeLanguage drops it.
 */
#include "src/services/Orvane.h"

#include "src/core/SingletonSlot.h"
#include "src/services/OrvaneTranslations.h"

#include "engine/resources/Resources.h"

#include <array>
#include <memory>
#include <utility>

namespace Tarvo::Velorun::Services {
namespace {

struct State {
    bool initialized = false;
    OrvaneLanguage language = OrvaneLanguage::ChineseSimplified;
    bool gdprApplicable = false;
    bool gdprConsentGiven = true;
    std::string channelName;
    // Loaded on the first lookup; an empty table when the file is missing (the loader says so).
    std::shared_ptr<OrvaneTranslations> translations;
};

SingletonSlot<std::unique_ptr<State>> state;

State& Current() {
    if (!state) state.Set(std::make_unique<State>());
    return *state;
}

const OrvaneTranslations& Translations() {
    State& current = Current();
    if (!current.translations) {
        current.translations = Engine::Resources::Load<OrvaneTranslations>(Orvane::TranslationsPath(current.language));
        // An empty table stands in for a failed load, so later lookups in this language do not try
        // the file again.
        if (!current.translations) current.translations = std::make_shared<OrvaneTranslations>();
    }
    return *current.translations;
}

// The search resumes after the inserted value, so a value that itself contains the placeholder
// cannot loop forever.
void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

} // namespace

void Orvane::Start() { Current().initialized = true; }

// Tests the slot itself instead of calling Current, so polling before Start creates nothing and
// reports false.
bool Orvane::IsInitialized() { return state && state->initialized; }

bool Orvane::hasLocalizedMessage(const std::string& key) { return Translations().Find(key) != nullptr; }

std::string Orvane::getLocalizedString(const std::string& key, const std::string& val1, const std::string& val2,
                                       const std::string& val3, const std::string& val4, const std::string& val5) {
    const std::string* translated = Translations().Find(key);
    if (!translated) return key;
    // Filled in on a copy, so the table keeps its placeholders. "Level {1} of {2}" with val1 "3"
    // and an empty val2 gives "Level 3 of {2}".
    std::string text = *translated;
    const std::array<const std::string*, 5> values{&val1, &val2, &val3, &val4, &val5};
    for (size_t i = 0; i < values.size(); ++i)
        if (!values[i]->empty()) ReplaceAll(text, "{" + std::to_string(i + 1) + "}", *values[i]);
    return text;
}

void Orvane::changeLanguage(OrvaneLanguage language) {
    State& current = Current();
    // Asking for the language already loaded keeps its table; otherwise the table is dropped and
    // the next lookup loads one.
    if (current.language == language && current.translations) return;
    current.language = language;
    current.translations.reset();
}

OrvaneLanguage Orvane::CurrentLanguage() { return Current().language; }

std::string Orvane::TranslationsPath(OrvaneLanguage language) {
    return language == OrvaneLanguage::English ? "Localization/en" : "Localization/zh";
}

std::string Orvane::BuildVersion() { return VELORUN_VERSION; }

bool Orvane::isGdprApplicable() { return Current().gdprApplicable; }

void Orvane::SetGdprApplicable(bool applicable) { Current().gdprApplicable = applicable; }

void Orvane::revokeGdprConsent() { Current().gdprConsentGiven = false; }

bool Orvane::IsGdprConsentGiven() { return Current().gdprConsentGiven; }

std::string Orvane::ChannelName() { return Current().channelName; }

void Orvane::SetChannelName(std::string name) { Current().channelName = std::move(name); }

} // namespace Tarvo::Velorun::Services
