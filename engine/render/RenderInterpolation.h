#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {

// Draws its object (and everything under it) between the poses of the last two fixed steps, so a body
// moved by physics looks smooth at any frame rate. The renderer records the poses after each step.
class RenderInterpolation : public Behaviour {
public:
    RenderInterpolation();
    ~RenderInterpolation() override;

    void OnEnable() override { Teleport(); }

    // Forgets the previous pose, so a jump is drawn as a jump instead of a slide.
    void Teleport();
    // End of a fixed step: the current pose becomes the previous one.
    void RecordFixedStep();
    // The pose to draw at alpha (0 = previous step, 1 = last step). A pose changed outside the fixed
    // steps is drawn as it is.
    Vector3 RenderPosition(float alpha);
    Quaternion RenderRotation(float alpha);
    // World-space correction from the transform's pose to the drawn pose; apply on the left of a
    // local-to-world matrix of this object or any child.
    Matrix4x4 RenderOffset(float alpha);

    static const std::vector<RenderInterpolation*>& All();

private:
    void SnapIfMovedOutsideSteps();

    Vector3 previousPosition;
    Vector3 currentPosition;
    Quaternion previousRotation = Quaternion::identity();
    Quaternion currentRotation = Quaternion::identity();
};

} // namespace Engine
