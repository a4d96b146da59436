#pragma once

namespace Tarvo::Velorun {

class PlayerProfile;

// Brings a stored profile in line with the catalogue and the parameter record: unknown item ids are
// dropped, tiers, spec levels, league and boss indices are clamped, each with an error line. Nothing
// else in the profile changes.
class ProfileCatalogueCheck {
public:
    // True when something had to be mended.
    static bool Apply(PlayerProfile& profile);
};

} // namespace Tarvo::Velorun
