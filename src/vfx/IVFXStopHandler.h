#pragma once

namespace Tarvo::VFX {

// What a caller keeps of a played effect to end it early.
class IVFXStopHandler {
public:
    virtual ~IVFXStopHandler() = default;
    virtual void Stop() = 0;
};

} // namespace Tarvo::VFX
