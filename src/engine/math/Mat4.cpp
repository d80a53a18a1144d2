/*
 * Builds, combines and takes apart transforms, leaving projections, determinants and inverses to
 * GLM. Matrices pass through `toGlm` and `fromGlm`, which keep the column order, so nothing is
 * transposed on the way. `trs` and `decompose` are a pair and must agree on which column holds
 * which axis.
 */
#include "engine/math/Mat4.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace tw {

namespace {

glm::mat4 toGlm(const Mat4& m) {
    return glm::make_mat4(m.data());
}

Mat4 fromGlm(const glm::mat4& m) {
    Mat4 result;
    for (int i = 0; i < 4; ++i) {
        result.columns[i] = {m[i].x, m[i].y, m[i].z, m[i].w};
    }
    return result;
}

} // namespace

Mat4 Mat4::trs(Vec3 translation, Quat rotation, Vec3 scale) {
    Mat4 result = fromGlm(glm::mat4_cast(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z)));
    for (int axis = 0; axis < 3; ++axis) {
        // Scaling the columns rather than the rows applies the scale before the rotation, along
        // the object's own axes.
        result.columns[axis] = result.columns[axis] * scale[axis];
    }
    result.columns[3] = {translation, 1};
    return result;
}

Mat4 Mat4::perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    // LH matches the view along +z, and NO the depth range of -1 to 1; another variant would flip
    // or shift the depth.
    return fromGlm(glm::perspectiveLH_NO(verticalDegrees * math::kDegToRad, aspect, nearPlane, farPlane));
}

Mat4 Mat4::orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    return fromGlm(glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane));
}

void Mat4::setRow(int index, Vec4 value) {
    for (int column = 0; column < 4; ++column) {
        at(index, column) = value[column];
    }
}

Mat4 Mat4::operator*(const Mat4& other) const {
    // A column of the product is this matrix applied to the same column of `other`, which is why
    // `other` acts first.
    return {{*this * other.columns[0], *this * other.columns[1], *this * other.columns[2], *this * other.columns[3]}};
}

Vec3 Mat4::projectPoint(Vec3 point) const {
    const Vec4 clip = *this * Vec4(point, 1);
    // A point with w of 0 has no projection; it yields the zero vector instead of infinities.
    return clip.w == 0 ? Vec3() : clip.xyz() / clip.w;
}

float Mat4::determinant() const {
    return glm::determinant(toGlm(*this));
}

Mat4 Mat4::inverse() const {
    // `isnormal` turns away 0, NaN, infinity and subnormal values. A uniform scale of 1e-13 has a
    // determinant near 1e-39, which is subnormal, so it too gives zeros.
    return fromGlm(std::isnormal(determinant()) ? glm::inverse(toGlm(*this)) : glm::mat4(0));
}

Mat4 Mat4::transposed() const {
    return {{row(0), row(1), row(2), row(3)}};
}

void Mat4::decompose(Vec3& translation, Quat& rotation, Vec3& scale) const {
    translation = columns[3].xyz();
    rotation = Quat::lookRotation(columns[2].xyz(), columns[1].xyz());
    // Lengths lose the sign, so a mirroring is put on x whichever axis had it. A scale of (1, -1,
    // 1) comes back as (-1, 1, 1) with a half turn about z; the matrix they make is the same.
    scale = {columns[0].xyz().length() * math::sign(determinant()), columns[1].xyz().length(),
             columns[2].xyz().length()};
}

} // namespace tw
