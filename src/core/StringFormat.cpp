/*
 * Builds the text in one pass from left to right, turning doubled braces into single ones and
 * numbered placeholders into arguments. A bad format drops whatever was built so far and returns
 * through refuse.
 */
#include "src/core/StringFormat.h"

#include "engine/core/Debug.h"

namespace Tarvo {

std::string FormatIndexed(std::string_view format, std::initializer_list<std::string_view> arguments) {
    // No reserve: short labels stay in the string's own buffer and never reach the heap.
    std::string out;
    const auto refuse = [&](const char* why) {
        Engine::Debug::LogError("Bad display format \"" + std::string(format) + "\": " + why);
        return std::string(format);
    };
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            // The '}' that ends a placeholder never gets here, because i is moved onto it below
            // and the loop then steps past it.
            if (i + 1 < format.size() && format[i + 1] == '}') ++i;
            else return refuse("a lone '}'");
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) return refuse("an unclosed '{'");
        // For "{12}" at i = 0, close is 3 and the index is the 2 characters from position 1.
        const std::string_view index = format.substr(i + 1, close - i - 1);
        // Three digits at most keep stoi in range: "{1000}" is refused here, as are signs and
        // spaces.
        if (index.empty() || index.size() > 3 || index.find_first_not_of("0123456789") != std::string_view::npos)
            return refuse("a placeholder that is not a number");
        const size_t n = static_cast<size_t>(std::stoi(std::string(index)));
        if (n >= arguments.size()) return refuse("a placeholder past the arguments given");
        out += *(arguments.begin() + n);
        i = close;
    }
    return out;
}

} // namespace Tarvo
