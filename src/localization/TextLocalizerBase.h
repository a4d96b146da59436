#pragma once

#include "src/localization/LocalizedText.h"
#include "src/localization/TextComponentLocalizerBase.h"

#include "engine/core/Object.h"

namespace Tarvo::Localization {

// Fills a text component (anything with SetText(std::string)) with one localized text. Without a
// component given, it takes the one on its own object.
template <class T>
class TextLocalizerBase : public TextComponentLocalizerBase {
public:
    std::string LocalizationKey() const override { return localizedText.Key(); }
    std::string DefaultText() const override { return localizedText.DefaultText(); }
    void RefreshTextComponentText() override {
        if (!textComponent) textComponent = GetComponent<T>();
        if (T* text = textComponent.Get()) text->SetText(localizedText.GetLocalizedText());
    }

    LocalizedText localizedText;
    Engine::Ref<T> textComponent;
};

} // namespace Tarvo::Localization
