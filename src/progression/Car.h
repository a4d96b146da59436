#pragma once

#include "src/progression/CarTier.h"
#include "src/progression/IDataBankItem.h"

#include <string>
#include <vector>

namespace Tarvo::Velorun {

// A car of the catalogue with its tiers in upgrade order; tier 0 is the base tier.
class Car : public IDataBankItem {
public:
    int m_ID = 0;
    std::vector<CarTier> tiers;
    std::string carName;
    Velorun::UnlockSource unlockSource = Velorun::UnlockSource::Shop;
    int unlockPriority = 0;
    int cost = 100;

    template <class F>
    void DescribeFields(F& f) {
        f("m_ID", m_ID);
        f("tiers", tiers);
        f("carName", carName);
        f("unlockSource", unlockSource);
        f("unlockPriority", unlockPriority);
        f("cost", cost);
    }

    int ID() const override { return m_ID; }
    int UnlockPriority() const override { return unlockPriority; }
    Velorun::UnlockSource UnlockSource() const override { return unlockSource; }

    int TierCount() const { return static_cast<int>(tiers.size()); }
    const std::vector<CarTier>& Tiers() const { return tiers; }
    // The tier index must be valid (std::out_of_range otherwise).
    const CarTier& BaseTier() const { return tiers.at(0); }
    const CarTier& GetTier(int tier) const { return tiers.at(static_cast<size_t>(tier)); }
    CarTier& GetTier(int tier) { return tiers.at(static_cast<size_t>(tier)); }
};

} // namespace Tarvo::Velorun
