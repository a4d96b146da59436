#pragma once

#include "src/core/IPoolObject.h"
#include "src/vfx/FollowTransformParameters.h"
#include "src/vfx/IVFXStopHandler.h"

#include "engine/core/Behaviour.h"

#include <string>

namespace Tarvo::VFX {

// An effect instance kept in the effects pool of its name; the pool hands it out again once CanBeUsed.
class BaseVFX : public Engine::Behaviour, public IPoolObject, public IVFXStopHandler {
public:
    // Played through the sound manager once there is one; kept as data until then.
    std::string soundOnPlay;
    // Followed after every frame while its transform is present; cleared by each Play.
    FollowTransformParameters followTransformParameters;

    bool CanBeUsed() const override = 0;
    void Init() override {}
    virtual void ApplyParameters(const VFXParameters* parameters);
    virtual void Play(const VFXParameters* parameters);
    void Stop() override = 0;

protected:
    void LateUpdate() override;
};

} // namespace Tarvo::VFX
