#pragma once

#include "engine/ui/Text.h"
#include "src/localization/TextLocalizerBase.h"

namespace Tarvo::Velorun::UI {

// A label's fixed words, refilled when the language changes.
class TextLocalizer : public Localization::TextLocalizerBase<Engine::Text> {};

} // namespace Tarvo::Velorun::UI
