#pragma once

#include <string>

namespace Tarvo::Localization {

// A text the player sees that can be translated: a localization key and the text shown without a
// translation. Stored in data as "localizationKey" and "defaultText".
class LocalizedText {
public:
    LocalizedText() = default;
    // The key is made from the text.
    explicit LocalizedText(std::string text);
    LocalizedText(std::string key, std::string text);

    const std::string& Key() const { return localizationKey; }
    const std::string& DefaultText() const { return defaultText; }
    // Without a key, the default text; else the translation or the default text.
    std::string GetLocalizedText() const;
    operator std::string() const { return GetLocalizedText(); }

    bool operator==(const LocalizedText&) const = default;

    template <class F>
    void DescribeFields(F& f) {
        f("localizationKey", localizationKey);
        f("defaultText", defaultText);
    }

    std::string localizationKey;
    std::string defaultText;
};

} // namespace Tarvo::Localization
