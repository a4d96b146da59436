#pragma once

#include "src/services/OrvaneLanguage.h"

#include <string>

namespace Tarvo::Velorun::Services {

// The publisher SDK as the game sees it: its lifecycle, which the game polls, and its translations. On
// desktop there is no SDK behind it: it reports initialised once Start has run, and its translation
// tables are the game's own under Localization/, consent rules do not apply and there is no distribution
// channel. The SDK is set up in Simplified Chinese.
class Orvane {
public:
    static void Start();
    static bool IsInitialized();

    static bool hasLocalizedMessage(const std::string& key);
    // The translated text with val1..val5 put in for "{1}".."{5}"; an empty value leaves its placeholder.
    // Without a translation, the key itself.
    static std::string getLocalizedString(const std::string& key, const std::string& val1 = {}, const std::string& val2 = {},
                                          const std::string& val3 = {}, const std::string& val4 = {},
                                          const std::string& val5 = {});
    // Later lookups use that language's table.
    static void changeLanguage(OrvaneLanguage language);
    static OrvaneLanguage CurrentLanguage();
    // "Localization/zh", "Localization/en".
    static std::string TranslationsPath(OrvaneLanguage language);

    // The project version the build was made from.
    static std::string BuildVersion();

    // Whether data-protection consent rules apply to this player; not on desktop unless set.
    static bool isGdprApplicable();
    static void SetGdprApplicable(bool applicable);
    // Withdraws consent; IsGdprConsentGiven reports false afterwards.
    static void revokeGdprConsent();
    static bool IsGdprConsentGiven();

    // The distribution channel the build ships on ("vivo", "oppo", ...); empty when there is none.
    static std::string ChannelName();
    static void SetChannelName(std::string name);
};

} // namespace Tarvo::Velorun::Services
