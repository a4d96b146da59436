#pragma once

namespace Tarvo::Velorun {

// Something handed out along the upgrade of a tier.
class CarUpgradePrize {
public:
    enum class PrizeType : int {
        XP = 0,
        Car = 1,
        BossFight = 2,
    };

    PrizeType Type = PrizeType::XP;
    int Amount = 1;
    bool LastStage = false;
    int StageIndex = 1;

    template <class F>
    void DescribeFields(F& f) {
        f("Type", Type);
        f("Amount", Amount);
        f("LastStage", LastStage);
        f("StageIndex", StageIndex);
    }

    // The offer of a new car at the end of a car's last tier.
    static const CarUpgradePrize& CarUpgradePrizeDefault() {
        static const CarUpgradePrize prize{PrizeType::Car, 1, true, 1};
        return prize;
    }

    bool operator==(const CarUpgradePrize&) const = default;
};

} // namespace Tarvo::Velorun
