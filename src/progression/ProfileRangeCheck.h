#pragma once

namespace Tarvo::Velorun {

class PlayerProfile;

// Brings the stored numbers of a profile back into their ranges: the unlock bar's fill within 0..1, and
// balances and counters that can only grow never below 0. Each mended field is one error line; nothing
// else in the profile changes.
class ProfileRangeCheck {
public:
    // True when something had to be mended.
    static bool Apply(PlayerProfile& profile);
};

} // namespace Tarvo::Velorun
