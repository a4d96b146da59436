#pragma once

namespace Tarvo::Velorun::Services {

// The publisher SDK's lifecycle as the game sees it: the SDK initialises itself and the game polls it.
// On desktop there is no SDK behind it; it reports initialised once Start has run.
class Orvane {
public:
    static void Start();
    static bool IsInitialized();
};

} // namespace Tarvo::Velorun::Services
