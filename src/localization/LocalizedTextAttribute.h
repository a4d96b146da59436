#pragma once

#include "src/localization/LocalizedText.h"

#include <string>
#include <utility>

namespace Tarvo::Localization {

// The display text of an enumeration member. An enumeration whose members have one specialises Of for
// itself next to its declaration; Of gives null for a member without a text.
struct LocalizedTextAttribute {
    explicit LocalizedTextAttribute(LocalizedText text) : localizedText(std::move(text)) {}
    LocalizedTextAttribute(std::string key, std::string defaultText) : localizedText(std::move(key), std::move(defaultText)) {}

    template <class TEnum>
    static const LocalizedTextAttribute* Of(TEnum member);

    LocalizedText localizedText;
};

} // namespace Tarvo::Localization
