#pragma once

#include "src/level/EBoss.h"

#include <string>

namespace Tarvo::Velorun {

// How a boss looks and drives; images, the car template and the driving profile are resource paths.
class BossParameters {
public:
    EBoss Type = EBoss::ElDiablo;
    std::string Name;
    std::string Avatar;
    std::string CarPreview;
    std::string CarPrefab;
    std::string AIProfile;

    template <class F>
    void DescribeFields(F& f) {
        f("Type", Type);
        f("Name", Name);
        f("Avatar", Avatar);
        f("CarPreview", CarPreview);
        f("CarPrefab", CarPrefab);
        f("AIProfile", AIProfile);
    }
};

} // namespace Tarvo::Velorun
