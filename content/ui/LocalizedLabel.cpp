#include "content/ui/LocalizedLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/localization/TextLocalizer.h"

namespace Tarvo::Velorun::Content::UIKit {

Engine::Text* AddLocalizedLabel(Engine::RectTransform* rect, const std::string& key, const std::string& defaultText,
                                const LabelStyle& style) {
    Engine::Text* label = AddLabel(rect, defaultText, style);
    auto* localizer = rect->gameObject()->AddComponent<Localization::TextLocalizer>();
    localizer->localizedText = Localization::LocalizedText(key, defaultText);
    localizer->textComponent = label;
    // Filled now too: a localizer woken with the object ran before it had its text.
    localizer->RefreshTextComponentText();
    return label;
}

} // namespace Tarvo::Velorun::Content::UIKit
