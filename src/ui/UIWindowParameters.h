#pragma once

namespace Tarvo::Velorun::UI {

// What a window is shown with. Each window that takes input derives its own `Parameters` record from it;
// records are shared, so a hand-over can keep one until the old window has hidden.
class UIWindowParameters {
public:
    virtual ~UIWindowParameters() = default;
};

} // namespace Tarvo::Velorun::UI
