/*
 * Builds, combines, inverts and applies 4x4 transforms stored column by column, with the
 * translation in m[12] to m[14]. Rotate fills the upper 3x3, TRS scales its columns and sets the
 * position, and Translate and Scale are TRS with the other parts neutral. MultiplyPoint goes
 * through the full matrix-vector product and divides by w, while MultiplyPoint3x4 adds the
 * translation to MultiplyVector and never computes w. Accessors taking an index check it and
 * throw; the products read m directly.
 */
#include "engine/math/Matrix4x4.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

void CheckIndex(int index) {
    if (index < 0 || index > 3) {
        throw std::out_of_range("Matrix4x4 row and column indices must be 0..3");
    }
}

} // namespace

float& Matrix4x4::operator()(int row, int column) {
    CheckIndex(row);
    CheckIndex(column);
    return m[column * 4 + row];
}

float Matrix4x4::operator()(int row, int column) const {
    // Reuses the check and layout of the writable overload. The cast writes nothing, since the
    // entry is returned by value.
    return const_cast<Matrix4x4&>(*this)(row, column);
}

Vector4 Matrix4x4::GetColumn(int column) const {
    CheckIndex(column);
    const float* c = m + column * 4;
    return {c[0], c[1], c[2], c[3]};
}

Vector4 Matrix4x4::GetRow(int row) const {
    CheckIndex(row);
    // Neighbours in a row lie four floats apart, while a column is contiguous.
    return {m[row], m[4 + row], m[8 + row], m[12 + row]};
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 result = Rotate(rotation);
    // Scaling whole columns equals Rotate * Scale, so the scale acts along the axes before they
    // are turned. The bottom entries of these columns are 0 and need no scaling.
    for (int row = 0; row < 3; ++row) {
        result.m[row] *= scale.x;
        result.m[4 + row] *= scale.y;
        result.m[8 + row] *= scale.z;
    }
    result.m[12] = position.x;
    result.m[13] = position.y;
    result.m[14] = position.z;
    return result;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) { return TRS(offset, Quaternion::identity(), Vector3::one()); }

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) {
    // The formulas below hold only for unit length; a near-zero quaternion becomes the identity
    // here.
    const Quaternion q = rotation.normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 result = identity();
    // Each column is where an axis ends up. A quarter turn about y has yy = wy = 0.5, so column 0
    // is (0, 0, -1) and column 2 is (1, 0, 0): x goes to -z and z to x.
    result(0, 0) = 1.0f - 2.0f * (yy + zz);
    result(0, 1) = 2.0f * (xy - wz);
    result(0, 2) = 2.0f * (xz + wy);
    result(1, 0) = 2.0f * (xy + wz);
    result(1, 1) = 1.0f - 2.0f * (xx + zz);
    result(1, 2) = 2.0f * (yz - wx);
    result(2, 0) = 2.0f * (xz - wy);
    result(2, 1) = 2.0f * (yz + wx);
    result(2, 2) = 1.0f - 2.0f * (xx + yy);
    return result;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) { return TRS(Vector3::zero(), Quaternion::identity(), scale); }

Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar) {
    // Cotangent of half the vertical field of view: 90 degrees gives f = 1, so a point as high as
    // it is deep lands on the top edge.
    const float f = 1.0f / std::tan(fieldOfViewDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 result;
    result(0, 0) = f / aspect;
    result(1, 1) = f;
    // Near 1 and far 3 give -2 here and -3 below. View z = -1 yields 2 - 3 = -1 over w = 1, and z
    // = -3 yields 6 - 3 = 3 over w = 3, so depths run from -1 to 1.
    result(2, 2) = (zFar + zNear) / (zNear - zFar);
    result(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
    // Copies -z into w so that the later divide shrinks distant things. Entry (3, 3) must stay 0,
    // which is why the matrix does not start as the identity.
    result(3, 2) = -1.0f;
    return result;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 result = identity();
    // Each axis is scaled to length 2 and then shifted by its middle: left 0 and right 10 give
    // scale 0.2 and offset -1, taking 0 to -1 and 10 to 1. The z scale is negative because view
    // depth runs down -z.
    result(0, 0) = 2.0f / (right - left);
    result(1, 1) = 2.0f / (top - bottom);
    result(2, 2) = -2.0f / (zFar - zNear);
    result(0, 3) = -(right + left) / (right - left);
    result(1, 3) = -(top + bottom) / (top - bottom);
    result(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return result;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion through the 2x2 minors of the top and bottom row pairs, in double precision.
    double a[16];
    for (int i = 0; i < 16; ++i) {
        a[i] = m[i];
    }
    auto at = [&a](int row, int column) { return a[column * 4 + row]; };
    // The s values are minors of rows 0 and 1, the c values of rows 2 and 3. In the determinant
    // each s meets the c built from the two remaining columns: s0 uses columns 0 and 1, c5 columns
    // 2 and 3.
    const double s0 = at(0, 0) * at(1, 1) - at(1, 0) * at(0, 1);
    const double s1 = at(0, 0) * at(1, 2) - at(1, 0) * at(0, 2);
    const double s2 = at(0, 0) * at(1, 3) - at(1, 0) * at(0, 3);
    const double s3 = at(0, 1) * at(1, 2) - at(1, 1) * at(0, 2);
    const double s4 = at(0, 1) * at(1, 3) - at(1, 1) * at(0, 3);
    const double s5 = at(0, 2) * at(1, 3) - at(1, 2) * at(0, 3);
    const double c5 = at(2, 2) * at(3, 3) - at(3, 2) * at(2, 3);
    const double c4 = at(2, 1) * at(3, 3) - at(3, 1) * at(2, 3);
    const double c3 = at(2, 1) * at(3, 2) - at(3, 1) * at(2, 2);
    const double c2 = at(2, 0) * at(3, 3) - at(3, 0) * at(2, 3);
    const double c1 = at(2, 0) * at(3, 2) - at(3, 0) * at(2, 2);
    const double c0 = at(2, 0) * at(3, 1) - at(3, 0) * at(2, 1);
    const double determinant = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // Compared with exact zero because small determinants can be valid: a uniform scale of 0.001
    // has about 1e-9 and still inverts.
    if (determinant == 0.0 || !std::isfinite(determinant)) {
        return zero();
    }
    const double k = 1.0 / determinant;
    // The adjugate divided by the determinant, listed by row; the loops below move it into column
    // order and narrow it to float.
    const double inv[4][4] = {
        {(at(1, 1) * c5 - at(1, 2) * c4 + at(1, 3) * c3) * k, (-at(0, 1) * c5 + at(0, 2) * c4 - at(0, 3) * c3) * k,
         (at(3, 1) * s5 - at(3, 2) * s4 + at(3, 3) * s3) * k, (-at(2, 1) * s5 + at(2, 2) * s4 - at(2, 3) * s3) * k},
        {(-at(1, 0) * c5 + at(1, 2) * c2 - at(1, 3) * c1) * k, (at(0, 0) * c5 - at(0, 2) * c2 + at(0, 3) * c1) * k,
         (-at(3, 0) * s5 + at(3, 2) * s2 - at(3, 3) * s1) * k, (at(2, 0) * s5 - at(2, 2) * s2 + at(2, 3) * s1) * k},
        {(at(1, 0) * c4 - at(1, 1) * c2 + at(1, 3) * c0) * k, (-at(0, 0) * c4 + at(0, 1) * c2 - at(0, 3) * c0) * k,
         (at(3, 0) * s4 - at(3, 1) * s2 + at(3, 3) * s0) * k, (-at(2, 0) * s4 + at(2, 1) * s2 - at(2, 3) * s0) * k},
        {(-at(1, 0) * c3 + at(1, 1) * c1 - at(1, 2) * c0) * k, (at(0, 0) * c3 - at(0, 1) * c1 + at(0, 2) * c0) * k,
         (-at(3, 0) * s3 + at(3, 1) * s1 - at(3, 2) * s0) * k, (at(2, 0) * s3 - at(2, 1) * s1 + at(2, 2) * s0) * k},
    };
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result.m[column * 4 + row] = static_cast<float>(inv[row][column]);
        }
    }
    return result;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result.m[column * 4 + row] = m[row * 4 + column];
        }
    }
    return result;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 p = *this * Vector4(point, 1.0f);
    // For an affine matrix w is 1 and the divide changes nothing. After Perspective w is the view
    // depth, and a point with w = 0 has no finite image.
    return Vector3(p.x, p.y, p.z) / p.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
    // A projection has to go through MultiplyPoint, since its bottom row is ignored here.
    return MultiplyVector(point) + Vector3(m[12], m[13], m[14]);
}

// Leaves out the translation, so it suits directions and offsets. Normals under uneven scale need
// the inverse transpose instead.
Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const {
    return {m[0] * vector.x + m[4] * vector.y + m[8] * vector.z, m[1] * vector.x + m[5] * vector.y + m[9] * vector.z,
            m[2] * vector.x + m[6] * vector.y + m[10] * vector.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int i = 0; i < 4; ++i) {
                // Row of a times column of b. The sums go to a separate matrix, so assigning the
                // product back to an operand works.
                sum += a.m[i * 4 + row] * b.m[column * 4 + i];
            }
            result.m[column * 4 + row] = sum;
        }
    }
    return result;
}

// Keeps w undivided, as clip-space results need. A v.w of 0 drops the translation column.
Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    const float* m = a.m;
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w, m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w, m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

} // namespace Engine
