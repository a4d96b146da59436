/*
 * Moves transforms about the hierarchy and converts between local and world space. World reads
 * recurse up the parent chain, and world writes turn the value into the parent's space and store
 * it locally, so nothing needs refreshing when an ancestor moves. Reparenting also keeps the
 * scene's root list and the parents' child lists in step, since a transform in a scene is either a
 * root there or some parent's child.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <algorithm>

namespace Engine {
namespace {

// An axis with zero scale gives 0 instead of infinity or NaN: (6, 4, 5) by (2, 0, 5) is (3, 0, 1).
Vector3 DivideSafe(const Vector3& v, const Vector3& s) {
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

} // namespace

// Cuts only the parent link; the scene's root list is left to the caller.
void Transform::DetachFromParent() {
    if (!parentTransform) return;
    std::erase(parentTransform->children, this);
    parentTransform = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // Read before the links change, since these values are worked out through the old parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    GameObject* self = gameObject();
    Scene* scene = self->scene();
    if (!parentTransform && scene) scene->RemoveRoot(self);
    DetachFromParent();
    parentTransform = newParent;
    if (newParent) {
        newParent->children.push_back(this);
        self->SetScene(newParent->gameObject()->scene());
    } else if (scene) {
        scene->AddRoot(self);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        localScl = newParent ? DivideSafe(worldScale, newParent->lossyScale()) : worldScale;
    }
    self->RefreshHierarchyActivation();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parentTransform) t = t->parentTransform;
    return t;
}

// For "Body/Arm" it looks in each child named Body for Arm, and goes on to the next Body when one
// lacks it.
Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children) {
        if (child->gameObject()->name() != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// A transform counts as its own child here, and a null other gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parentTransform)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parentTransform) {
        const Scene* scene = gameObject()->scene();
        return scene ? scene->RootIndexOf(gameObject()) : 0;
    }
    const auto& list = parentTransform->children;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parentTransform) {
        if (Scene* scene = gameObject()->scene()) scene->MoveRoot(gameObject(), index);
        return;
    }
    auto& list = parentTransform->children;
    // Removed first, so index counts the remaining siblings: A moved to 1 in [A, B, C] gives [B,
    // A, C]. Clamping lets a huge index mean last.
    std::erase(list, this);
    const size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Vector3 Transform::position() const {
    return parentTransform ? parentTransform->TransformPoint(localPos) : localPos;
}

void Transform::SetPosition(const Vector3& p) {
    localPos = parentTransform ? parentTransform->InverseTransformPoint(p) : p;
}

Quaternion Transform::rotation() const {
    return parentTransform ? parentTransform->rotation() * localRot : localRot;
}

void Transform::SetRotation(const Quaternion& q) {
    localRot = parentTransform ? Quaternion::Inverse(parentTransform->rotation()) * q : q;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

// Multiplies axis by axis and ignores rotation, so it is only approximate under a rotated,
// unevenly scaled hierarchy.
Vector3 Transform::lossyScale() const {
    return parentTransform ? Vector3::Scale(parentTransform->lossyScale(), localScl) : localScl;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position (10, 0, 0), the point
    // (1, 0, 0) becomes (12, 0, 0) in the parent's space.
    const Vector3 inParent = localRot * Vector3::Scale(localScl, p) + localPos;
    return parentTransform ? parentTransform->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    // Undoes the steps from the outermost parent inwards.
    const Vector3 inParent = parentTransform ? parentTransform->InverseTransformPoint(p) : p;
    return DivideSafe(Quaternion::Inverse(localRot) * (inParent - localPos), localScl);
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    const Vector3 inParent = localRot * Vector3::Scale(localScl, v);
    return parentTransform ? parentTransform->TransformVector(inParent) : inParent;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPos, localRot, localScl);
    return parentTransform ? parentTransform->localToWorldMatrix() * local : local;
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion step = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (relativeTo == Space::Self) {
        localRot = localRot * step;
    } else {
        const Quaternion world = rotation();
        SetRotation(step * world);
    }
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 direction = target - position();
    // A target at the transform's own position gives no direction, so the rotation stays.
    if (direction.sqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(direction, worldUp));
}

} // namespace Engine
