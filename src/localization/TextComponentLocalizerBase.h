#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace Tarvo::Localization {

// A component that fills a text component with a localized text: when it is enabled, and again whenever
// ForceUpdateAll runs (after the language changed).
class TextComponentLocalizerBase : public Engine::Behaviour {
public:
    virtual std::string LocalizationKey() const = 0;
    virtual std::string DefaultText() const = 0;
    virtual void RefreshTextComponentText() = 0;

    // Every enabled localizer, in the order they were enabled.
    static const std::vector<TextComponentLocalizerBase*>& ActiveLocalizers();
    static void ForceUpdateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<TextComponentLocalizerBase*>& Active();
};

} // namespace Tarvo::Localization
