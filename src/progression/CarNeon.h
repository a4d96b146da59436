#pragma once

#include "src/progression/UnlockableCosmeticItem.h"

#include <string>

namespace Tarvo::Velorun {

// The catalogue entry of a neon light; `neonPrefab` is the resource path of the template of the neon object.
class CarNeon : public UnlockableCosmeticItem {
public:
    std::string neonName = "NoName";
    std::string neonPrefab;

    template <class F>
    void DescribeFields(F& f) {
        f("m_ID", m_ID);
        f("neonName", neonName);
        f("neonPrefab", neonPrefab);
        DescribeCommonFields(f);
    }

    const std::string& Name() const override { return neonName; }
};

} // namespace Tarvo::Velorun
