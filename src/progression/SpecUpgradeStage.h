#pragma once

namespace Tarvo::Velorun {

// One level of a spec: its value and the price of reaching it from the level below.
class SpecUpgradeStage {
public:
    int Value = 0;
    int Cost = 0;

    template <class F>
    void DescribeFields(F& f) {
        f("Value", Value);
        f("Cost", Cost);
    }
};

} // namespace Tarvo::Velorun
