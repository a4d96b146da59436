#pragma once

#include "src/progression/ColorRecord.h"
#include "src/progression/IDataBankItem.h"

#include <string>

namespace Tarvo::Velorun {

// What skins, tires and neons share; each adds its name and what it puts on the car.
class UnlockableCosmeticItem : public IDataBankItem {
public:
    int m_ID = 0;
    std::string icon;
    ColorRecord iconColor;
    Velorun::UnlockSource unlockSource = Velorun::UnlockSource::Shop;
    int unlockPriority = 0;
    int cost = 100;

    int ID() const override { return m_ID; }
    int UnlockPriority() const override { return unlockPriority; }
    Velorun::UnlockSource UnlockSource() const override { return unlockSource; }
    virtual const std::string& Name() const = 0;

protected:
    template <class F>
    void DescribeCommonFields(F& f) {
        f("icon", icon);
        f("iconColor", iconColor);
        f("unlockSource", unlockSource);
        f("unlockPriority", unlockPriority);
        f("cost", cost);
    }
};

} // namespace Tarvo::Velorun
