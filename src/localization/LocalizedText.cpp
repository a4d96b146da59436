/*
 * Pairs a key with a default text and skips the translation lookup when the key is empty.
 */
#include "src/localization/LocalizedText.h"

#include "src/localization/Localizator.h"

#include <utility>

namespace Tarvo::Localization {

// The key is built before text is moved from, because localizationKey is declared ahead of
// defaultText.
LocalizedText::LocalizedText(std::string text)
    : localizationKey(Localizator::TextToLocalizationKey(text)), defaultText(std::move(text)) {}

LocalizedText::LocalizedText(std::string key, std::string text) : localizationKey(std::move(key)), defaultText(std::move(text)) {}

std::string LocalizedText::GetLocalizedText() const {
    if (localizationKey.empty()) return defaultText;
    return Localizator::Localize(localizationKey, defaultText);
}

} // namespace Tarvo::Localization
