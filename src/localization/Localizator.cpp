/*
 * Turns a key into shown text, asking Orvane first and falling back to the default text, and makes
 * keys out of texts by filtering their characters.
 */
#include "src/localization/Localizator.h"

#include "src/services/Orvane.h"

namespace Tarvo::Localization {
namespace {

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

} // namespace

std::string Localizator::Localize(const std::string& key, const std::string& defaultText, const std::string& param1) {
    using Velorun::Services::Orvane;
    if (Orvane::hasLocalizedMessage(key)) return Orvane::getLocalizedString(key, param1);
    if (param1.empty()) return defaultText;
    std::string text = defaultText;
    static constexpr std::string_view placeholder = "{1}";
    // The search resumes behind the inserted value, so a param1 that itself contains "{1}" is not
    // expanded again, which would never end.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + param1.size()))
        text.replace(at, placeholder.size(), param1);
    return text;
}

std::string Localizator::TextToLocalizationKey(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    std::string key;
    for (char c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        // Only a plain space becomes '_'; an inner tab or line break is dropped, so "a\tb" gives
        // "ab".
        if (c == ' ')
            key += '_';
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '@')
            key += c;
    }
    return key;
}

} // namespace Tarvo::Localization
