#pragma once

#include "content/ui/UIKit.h"

#include <string>

namespace Tarvo::Velorun::Content::UIKit {

// A label filling rect with a fixed word of the interface, kept on its translation by a TextLocalizer.
// The key needs an entry in every table under resources/Localization.
Engine::Text* AddLocalizedLabel(Engine::RectTransform* rect, const std::string& key, const std::string& defaultText,
                                const LabelStyle& style);

} // namespace Tarvo::Velorun::Content::UIKit
