#include "src/localization/TextComponentLocalizerBase.h"

#include <algorithm>

namespace Tarvo::Localization {

std::vector<TextComponentLocalizerBase*>& TextComponentLocalizerBase::Active() {
    // Members join when enabled and leave when disabled, destruction included, so nothing outlives them.
    static std::vector<TextComponentLocalizerBase*> active;
    return active;
}

const std::vector<TextComponentLocalizerBase*>& TextComponentLocalizerBase::ActiveLocalizers() { return Active(); }

void TextComponentLocalizerBase::ForceUpdateAll() {
    // A refresh may enable or disable other localizers; walk the list as it was.
    const std::vector<TextComponentLocalizerBase*> snapshot = Active();
    for (TextComponentLocalizerBase* localizer : snapshot)
        if (std::find(Active().begin(), Active().end(), localizer) != Active().end()) localizer->RefreshTextComponentText();
}

void TextComponentLocalizerBase::OnEnable() {
    Active().push_back(this);
    RefreshTextComponentText();
}

void TextComponentLocalizerBase::OnDisable() { std::erase(Active(), this); }

} // namespace Tarvo::Localization
