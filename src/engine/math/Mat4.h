#pragma once

#include "engine/math/Quat.h"

namespace tw {

/// A 4x4 matrix, stored by columns as GL wants it; the default is the identity. `a * b` applies `b` first.
struct Mat4 {
    Vec4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static constexpr Mat4 identity() { return {}; }
    /// Scales, then rotates, then translates.
    static Mat4 trs(Vec3 translation, Quat rotation, Vec3 scale);
    static Mat4 translate(Vec3 translation) { return trs(translation, {}, Vec3::one()); }
    static Mat4 rotate(Quat rotation) { return trs({}, rotation, Vec3::one()); }
    static Mat4 scale(Vec3 scale) { return trs({}, {}, scale); }
    /// Projections look along +z, as a camera's transform does, and map near..far to GL's -1..1.
    static Mat4 perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
    static Mat4 orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    float& at(int row, int column) { return columns[column][row]; }
    float at(int row, int column) const { return columns[column][row]; }
    Vec4 row(int index) const { return {at(index, 0), at(index, 1), at(index, 2), at(index, 3)}; }
    void setRow(int index, Vec4 value);
    const float* data() const { return &columns[0].x; }
    Vec3 translation() const { return columns[3].xyz(); }

    Vec4 operator*(Vec4 v) const { return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w; }
    Mat4 operator*(const Mat4& other) const;
    bool operator==(const Mat4&) const = default;

    Vec3 transformPoint(Vec3 point) const { return (*this * Vec4(point, 1)).xyz(); }
    Vec3 transformVector(Vec3 vector) const { return (*this * Vec4(vector, 0)).xyz(); }
    /// With the perspective divide.
    Vec3 projectPoint(Vec3 point) const;

    float determinant() const;
    /// All zeros when there is no inverse (a scale of 0), so that no NaN spreads through the scene.
    Mat4 inverse() const;
    Mat4 transposed() const;
    /// The reverse of `trs`; shear is lost.
    void decompose(Vec3& translation, Quat& rotation, Vec3& scale) const;
};

} // namespace tw
