#pragma once

#include <string>
#include <string_view>

namespace Tarvo::Localization {

// Texts through the publisher SDK's translations, with the game's own default text when there is none.
class Localizator {
public:
    // The translation of key with param1 as its first value; without one, defaultText with every "{1}"
    // replaced by param1 (unchanged when param1 is empty). Other placeholders are the caller's to fill.
    static std::string Localize(const std::string& key, const std::string& defaultText, const std::string& param1 = {});
    // Trimmed and lower-cased; spaces become '_', digits, '@' and the letters a to z stay, the rest goes:
    // " Top Speed! " gives "top_speed".
    static std::string TextToLocalizationKey(std::string_view text);
};

} // namespace Tarvo::Localization
