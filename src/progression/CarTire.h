#pragma once

#include "src/progression/UnlockableCosmeticItem.h"

#include <string>

namespace Tarvo::Velorun {

// The catalogue entry of a set of tires; `tirePrefab` is the resource path of the template of one wheel model.
class CarTire : public UnlockableCosmeticItem {
public:
    std::string tireName = "NoName";
    std::string tirePrefab;

    template <class F>
    void DescribeFields(F& f) {
        f("m_ID", m_ID);
        f("tireName", tireName);
        f("tirePrefab", tirePrefab);
        DescribeCommonFields(f);
    }

    const std::string& Name() const override { return tireName; }
};

} // namespace Tarvo::Velorun
