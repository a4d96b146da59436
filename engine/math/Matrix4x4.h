#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

// Column-major 4x4 matrix (m[column * 4 + row]), laid out as OpenGL takes it. Vectors are columns:
// (A * B) * p applies B first.
//
// Perspective and Ortho are the standard OpenGL projections, whose view space looks down -z. Our cameras
// look down +z, so a world-to-view matrix flips z: Scale({1, 1, -1}) * cameraToWorld.inverse().
struct Matrix4x4 {
    float m[16] = {};

    // Entry at (row, column), both 0..3; anything else is a programming error.
    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    Vector4 GetColumn(int column) const;
    Vector4 GetRow(int row) const;

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        Matrix4x4 result;
        result.m[0] = result.m[5] = result.m[10] = result.m[15] = 1.0f;
        return result;
    }
    // Translation * Rotation * Scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // Maps view-space depth -near..-far to clip depth -1..1.
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // The zero matrix when this one cannot be inverted.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;

    // Full transform with the perspective divide.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform: the bottom row is taken as (0, 0, 0, 1).
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Rotation and scale only.
    Vector3 MultiplyVector(Vector3 vector) const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);

} // namespace Engine
