/*
 * Derives a camera's view, projection and pixel mappings from its transform, lens settings and
 * target size. The matrices are worked out again on each call, so a moved transform or resized
 * target takes effect at once. Picking and culling build on the same matrices and transform.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/InstanceList.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

Camera::Camera() { InstanceList<Camera>::Add(this); }
Camera::~Camera() { InstanceList<Camera>::Remove(this); }

int Camera::pixelWidth() const { return target ? target->width() : Screen::width(); }
int Camera::pixelHeight() const { return target ? target->height() : Screen::height(); }

float Camera::aspect() const {
    if (fixedAspect > 0.0f) return fixedAspect;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Unit scale is used in place of the transform's own, so a scaled object does not stretch the
    // view. The z flip comes last: a point 5 units ahead ends at z = -5.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::Perspective(verticalFov, aspect(), nearPlane, farPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    const Vector4 clip = projectionMatrix() * (worldToCameraMatrix() * Vector4(position, 1.0f));
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    return {(clip.x / w * 0.5f + 0.5f) * static_cast<float>(pixelWidth()),
            (clip.y / w * 0.5f + 0.5f) * static_cast<float>(pixelHeight()), clip.w};
}

Ray Camera::ScreenPointToRay(Vector3 position) const {
    const Matrix4x4 clipToWorld = (projectionMatrix() * worldToCameraMatrix()).inverse();
    // Undoes the pixel mapping above: on a target 800 wide, pixel 600 becomes 0.5.
    const float x = position.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
    const float y = position.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
    const Vector3 nearPoint = clipToWorld.MultiplyPoint({x, y, -1.0f});
    const Vector3 farPoint = clipToWorld.MultiplyPoint({x, y, 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

bool Camera::PassesLayerCulling(const Bounds& worldBounds, int layer) const {
    if (!mask.Contains(layer)) return false;
    const float limit = cullDistances[static_cast<size_t>(layer)];
    if (limit <= 0.0f) return true;
    const Vector3 offset = worldBounds.center - transform()->position();
    // An object 30 ahead and 40 to the side measures 30 along the axis but 50 spherically, so a
    // limit of 40 keeps it only in the first case.
    const float distance = spherical ? offset.magnitude() : Vector3::Dot(offset, transform()->forward());
    return distance <= limit;
}

const std::vector<Camera*>& Camera::allCameras() { return InstanceList<Camera>::All(); }

Camera* Camera::main() {
    for (Camera* camera : InstanceList<Camera>::All())
        if (camera->isActiveAndEnabled() && camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

} // namespace Engine
