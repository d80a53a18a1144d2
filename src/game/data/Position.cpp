/*
 * Supplies the field lists, text forms and arithmetic of the position records. Sum and difference
 * share one helper and differ only in the sign they pass; the result is a new record, so neither
 * operand changes.
 */
#include "game/data/Position.h"

#include "base/Fields.h"
#include "base/Format.h"

namespace tw {
namespace {

// Null minus (1, 2, 3, 90) gives (-1, -2, -3, -90), and two nulls give a record of zeros rather
// than null.
Ptr<Position4D> addScaled(const Ptr<Position4D>& left, const Ptr<Position4D>& right, float sign) {
    const Position4D origin;
    const Position4D& a = left ? *left : origin;
    const Position4D& b = right ? *right : origin;
    // The rotation is added like a coordinate and not wrapped: 350 plus 20 stays 370.
    return make<Position4D>(a.x + sign * b.x, a.y + sign * b.y, a.z + sign * b.z, a.w + sign * b.w);
}

} // namespace

TW_FIELDS(Position2D, x, y);
TW_FIELDS(Position3D, x, y, z);
TW_FIELDS(Position4D, x, y, z, w);

std::string Position2D::toString() const {
    return format("[x={0}, y={1}]", x, y);
}

Ptr<Position3D> Position3D::zero() {
    return make<Position3D>();
}

std::string Position3D::toString() const {
    return format("[x={0}, y={1}, z={2}]", x, y, z);
}

Ptr<Position3D> Position4D::toPosition3D() const {
    return make<Position3D>(x, y, z);
}

std::string Position4D::toString() const {
    return format("[x={0}, y={1}, z={2}, w={3}]", x, y, z, w);
}

Ptr<Position4D> operator+(const Ptr<Position4D>& left, const Ptr<Position4D>& right) {
    return addScaled(left, right, 1);
}

Ptr<Position4D> operator-(const Ptr<Position4D>& left, const Ptr<Position4D>& right) {
    return addScaled(left, right, -1);
}

} // namespace tw
