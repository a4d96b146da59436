/*
 * Declares a node of the object hierarchy that stores only its pose relative to its parent. World
 * values are worked out through the parent chain on each read and are not cached, so the local
 * setters can simply write a field and children follow at once. World setters convert back to
 * local values against the current parent, which is why a pose set before reparenting is kept only
 * if SetParent recomputes it.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string_view>
#include <vector>

namespace Engine {

// Says whether Translate and Rotate take their argument along world axes or the transform's own.
enum class Space { World, Self };

// Position, rotation and scale relative to a parent; world values are derived through the parents.
class Transform : public Component {
public:
    Transform* parent() const { return parentTransform; }
    // Keeps the world pose unless worldPositionStays is false. Virtual so a rect transform can keep its
    // anchored values in step.
    virtual void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();

    int childCount() const { return static_cast<int>(children.size()); }
    // at() throws std::out_of_range for a bad index; a negative one turns into a huge size_t and
    // fails the same way.
    Transform* GetChild(int index) const { return children.at(static_cast<size_t>(index)); }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    const Vector3& localPosition() const { return localPos; }
    void SetLocalPosition(const Vector3& p) { localPos = p; }
    const Quaternion& localRotation() const { return localRot; }
    void SetLocalRotation(const Quaternion& q) { localRot = q; }
    const Vector3& localScale() const { return localScl; }
    void SetLocalScale(const Vector3& s) { localScl = s; }
    Vector3 localEulerAngles() const { return localRot.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { localRot = Quaternion::Euler(e); }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    // Rotation only, so length is kept; TransformVector applies scale as well, and TransformPoint
    // also position.
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const;
    Matrix4x4 localToWorldMatrix() const;
    // Built and inverted anew on each call, so keep the result when converting many points.
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();

    Vector3 localPos = Vector3::zero();
    Quaternion localRot = Quaternion::identity();
    Vector3 localScl = Vector3::one();
    // Null for a root.
    Transform* parentTransform = nullptr;
    // Non-owning, in sibling order; World owns the game objects.
    std::vector<Transform*> children;
};

} // namespace Engine
