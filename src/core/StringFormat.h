#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Tarvo {

// Fills "{0}", "{1}"... of a display format with the arguments ("{{" and "}}" are literal braces).
// Formats come from data and translations, so a bad one never throws: an unclosed brace, a placeholder
// that is not a number or one past the arguments gives the format back as it stands and logs an error.
std::string FormatIndexed(std::string_view format, std::initializer_list<std::string_view> arguments);

} // namespace Tarvo
