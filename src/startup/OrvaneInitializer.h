/*
 * Lets start-up wait for Orvane by passing its initialized flag on, read afresh at each poll.
 */
#pragma once

#include "src/services/Orvane.h"
#include "src/startup/IInitializationProcess.h"

namespace Tarvo::Velorun::Startup {

class OrvaneInitializer : public IInitializationProcess {
public:
    bool IsInitializationProcessCompleted() const override { return Services::Orvane::IsInitialized(); }
};

} // namespace Tarvo::Velorun::Startup
