#pragma once

namespace Tarvo::Velorun::Startup {

// Something start-up waits for (at most a few seconds) before it loads the main scene.
class IInitializationProcess {
public:
    virtual ~IInitializationProcess() = default;
    virtual bool IsInitializationProcessCompleted() const = 0;
};

} // namespace Tarvo::Velorun::Startup
