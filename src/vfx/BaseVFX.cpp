#include "src/vfx/BaseVFX.h"

namespace Tarvo::VFX {

void BaseVFX::ApplyParameters(const VFXParameters* parameters) {
    if (const auto* follow = dynamic_cast<const FollowTransformParameters*>(parameters)) followTransformParameters = *follow;
}

void BaseVFX::Play(const VFXParameters* parameters) {
    // A pooled instance must not keep following the object of its previous play.
    followTransformParameters = FollowTransformParameters();
    if (parameters) ApplyParameters(parameters);
}

void BaseVFX::LateUpdate() {
    if (followTransformParameters.transform)
        transform()->SetPosition(followTransformParameters.TargetPositionToFollow());
}

} // namespace Tarvo::VFX
