/*
 * One pass over the pattern copies plain text and replaces each numbered place that has an
 * argument, then sets the result on the label.
 */
#include "src/widgets/FormattedLabel.h"

#include "engine/ui/Text.h"

#include <cctype>

namespace Tarvo::Velorun::UI {

void FormattedLabel::SetLabelTextArgs(const std::vector<std::string>& args) {
    if (!labelTextComponent) return;
    std::string text;
    size_t at = 0;
    while (at < labelTextFormat.size()) {
        const size_t open = labelTextFormat.find('{', at);
        if (open == std::string::npos) break;
        size_t close = open + 1;
        while (close < labelTextFormat.size() && std::isdigit(static_cast<unsigned char>(labelTextFormat[close]))) ++close;
        const bool place = close > open + 1 && close < labelTextFormat.size() && labelTextFormat[close] == '}';
        // args.size() stands for "not a place", so the one bounds check below covers both that and
        // a number too high.
        const size_t index = place ? std::stoul(labelTextFormat.substr(open + 1, close - open - 1)) : args.size();
        text += labelTextFormat.substr(at, open - at);
        if (index < args.size()) {
            text += args[index];
            at = close + 1;
        } else {
            text += '{';
            // Only the brace is consumed, so the text after it is scanned again: "{{0}" with "7"
            // gives "{7".
            at = open + 1;
        }
    }
    text += labelTextFormat.substr(std::min(at, labelTextFormat.size()));
    labelTextComponent->SetText(text);
}

} // namespace Tarvo::Velorun::UI
