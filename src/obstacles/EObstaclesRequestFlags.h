#pragma once

namespace Tarvo::Velorun {

// Which kinds of obstacle a query wants; combine with |.
enum class EObstaclesRequestFlags : int {
    None = 0,
    Lethal = 1,
    NonLethal = 2,
    All = 3,
};

constexpr EObstaclesRequestFlags operator|(EObstaclesRequestFlags a, EObstaclesRequestFlags b) {
    return static_cast<EObstaclesRequestFlags>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(EObstaclesRequestFlags flags, EObstaclesRequestFlags kind) {
    return (static_cast<int>(flags) & static_cast<int>(kind)) != 0;
}

} // namespace Tarvo::Velorun
