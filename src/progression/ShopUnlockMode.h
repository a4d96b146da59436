#pragma once

#include <string>

namespace Tarvo::Velorun {

// How a shop item may be obtained.
enum class ShopUnlockMode : int {
    OnlyOnFinish = 0,
    Currency = 1,
    Ads = 2,
};

// The member name, as logs and analytics show it; a value outside the members reads as its number.
inline std::string ToString(ShopUnlockMode value) {
    switch (value) {
    case ShopUnlockMode::OnlyOnFinish: return "OnlyOnFinish";
    case ShopUnlockMode::Currency: return "Currency";
    case ShopUnlockMode::Ads: return "Ads";
    }
    return std::to_string(static_cast<int>(value));
}

} // namespace Tarvo::Velorun
