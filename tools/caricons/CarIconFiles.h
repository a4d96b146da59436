#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Tarvo::Velorun {
class CarTier;
}

namespace Tarvo::Velorun::CarIcons {

class CarIconRenderer;

// Every tier of every car of the car bank, in bank order: tiers differ in their parts, so each has its icon.
std::vector<const CarTier*> IconTiers();

// The icon's name under UI/Sprites/ (the tier's `icon` path without that folder); empty, with an error
// line, when the path lies elsewhere.
std::string IconName(const CarTier& tier);

// Renders each tier whose carAssetName is in `only` (all when it is empty) into `resources` as the PNG and
// slice document its `icon` path names. False, with the reason on standard error, when a tier cannot
// be written or a name in `only` is not in the bank.
bool WriteCarIcons(CarIconRenderer& renderer, const std::filesystem::path& resources, const std::vector<std::string>& only);

} // namespace Tarvo::Velorun::CarIcons
