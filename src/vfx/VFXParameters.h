#pragma once

namespace Tarvo::VFX {

// What a caller may hand an effect when playing it; each kind of effect reads the kinds it knows.
class VFXParameters {
public:
    virtual ~VFXParameters() = default;
};

} // namespace Tarvo::VFX
