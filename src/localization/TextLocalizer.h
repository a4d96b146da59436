#pragma once

#include "engine/ui/Text.h"
#include "src/localization/TextLocalizerBase.h"

namespace Tarvo::Localization {

// Keeps a canvas label on its localized text: a fixed word of a window (a title, a button's caption).
class TextLocalizer : public TextLocalizerBase<Engine::Text> {};

} // namespace Tarvo::Localization
