/*
 * Binds an enumeration value to a text component through the value's LocalizedTextAttribute. The
 * attribute is looked up on each call, so a changed enumValue shows at the next refresh.
 */
#pragma once

#include "src/localization/LocalizedTextAttribute.h"
#include "src/localization/TextComponentLocalizerBase.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Tarvo::Localization {

// Fills a text component with the display text of an enumeration member (its LocalizedTextAttribute).
// TEnum needs a ToString(TEnum) that names its members, found next to the enumeration.
template <class TText, class TEnum>
class EnumLocalizationToTextComponentBinder : public TextComponentLocalizerBase {
public:
    // A value without the attribute gives an empty key, and DefaultText does the same; only the
    // refresh logs an error.
    std::string LocalizationKey() const override {
        const LocalizedTextAttribute* attribute = LocalizedTextAttribute::Of(enumValue);
        return attribute ? attribute->localizedText.Key() : std::string();
    }
    std::string DefaultText() const override {
        const LocalizedTextAttribute* attribute = LocalizedTextAttribute::Of(enumValue);
        return attribute ? attribute->localizedText.DefaultText() : std::string();
    }
    void RefreshTextComponentText() override {
        const LocalizedTextAttribute* attribute = LocalizedTextAttribute::Of(enumValue);
        if (!attribute) {
            Engine::Debug::LogError("<b>[" + gameObject()->name() + "]</b> Enum value <b>" + ToString(enumValue) +
                                    "</b> doesn't have LocalizedTextAttribute!");
            // The text component keeps its earlier text.
            return;
        }
        // An assigned component wins; otherwise the one on this object is found once and kept. If
        // there is none, nothing is written.
        if (!textComponent) textComponent = GetComponent<TText>();
        if (TText* text = textComponent.Get()) text->SetText(attribute->localizedText.GetLocalizedText());
    }

    Engine::Ref<TText> textComponent;
    TEnum enumValue{};
};

} // namespace Tarvo::Localization
