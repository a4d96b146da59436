#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/render/Frustum.h"

#include <array>
#include <vector>

namespace Engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A perspective view from its transform, looking along forward (+z). Cameras draw in depth order,
// lowest first, into their target texture or the window.
class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    // Vertical, in degrees.
    float fieldOfView() const { return verticalFov; }
    void SetFieldOfView(float degrees) { verticalFov = degrees; }
    float nearClipPlane() const { return nearPlane; }
    void SetNearClipPlane(float distance) { nearPlane = distance; }
    float farClipPlane() const { return farPlane; }
    void SetFarClipPlane(float distance) { farPlane = distance; }
    // Width over height of the target (or the screen) unless set.
    float aspect() const;
    void SetAspect(float value) { fixedAspect = value; }
    void ResetAspect() { fixedAspect = 0.0f; }

    LayerMask cullingMask() const { return mask; }
    void SetCullingMask(LayerMask value) { mask = value; }
    CameraClearFlags clearFlags() const { return clear; }
    void SetClearFlags(CameraClearFlags value) { clear = value; }
    Color backgroundColor() const { return background; }
    void SetBackgroundColor(Color value) { background = value; }
    float depth() const { return drawOrder; }
    void SetDepth(float value) { drawOrder = value; }
    // Null draws to the window.
    RenderTexture* targetTexture() const { return target; }
    void SetTargetTexture(RenderTexture* texture) { target = texture; }

    // Per layer, the distance past which its objects are not drawn; 0 uses the far plane.
    const std::array<float, LayerMask::LayerCount>& layerCullDistances() const { return cullDistances; }
    void SetLayerCullDistances(const std::array<float, LayerMask::LayerCount>& distances) { cullDistances = distances; }
    // Measure cull distances from the camera position instead of along the view axis.
    bool layerCullSpherical() const { return spherical; }
    void SetLayerCullSpherical(bool value) { spherical = value; }

    int pixelWidth() const;
    int pixelHeight() const;
    // World to camera space, which looks down -z as OpenGL expects.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    Frustum frustum() const { return Frustum(projectionMatrix() * worldToCameraMatrix()); }

    // Pixels from the bottom left; z is the distance in front of the camera along its forward axis.
    Vector3 WorldToScreenPoint(Vector3 position) const;
    // From the near plane through the pixel (x, y; z is ignored).
    Ray ScreenPointToRay(Vector3 position) const;

    // The culling mask and the layer's cull distance, measured to the centre of the box.
    bool PassesLayerCulling(const Bounds& worldBounds, int layer) const;

    // The first active camera tagged "MainCamera"; null when there is none.
    static Camera* main();

    // Every camera, enabled or not, in creation order.
    static const std::vector<Camera*>& allCameras();

private:
    float verticalFov = 60.0f;
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    float fixedAspect = 0.0f;
    LayerMask mask = LayerMask::Everything();
    CameraClearFlags clear = CameraClearFlags::Skybox;
    Color background{0.19f, 0.30f, 0.47f, 1.0f};
    float drawOrder = 0.0f;
    RenderTexture* target = nullptr;
    std::array<float, LayerMask::LayerCount> cullDistances{};
    bool spherical = false;
};

} // namespace Engine
