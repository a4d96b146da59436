#pragma once

#include "src/core/BaseUpdateSystem.h"

#include <cstddef>

namespace Tarvo {

// The update system of one layer.
class SimpleUpdater : public BaseUpdateSystem {
public:
    static constexpr std::size_t kDefaultCapacity = 256;

    explicit SimpleUpdater(std::size_t reservedCapacity = kDefaultCapacity) : BaseUpdateSystem(reservedCapacity) {}
};

} // namespace Tarvo
