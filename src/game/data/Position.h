#pragma once

// Places as data files and saves hold them. Unlike the engine's vectors they are records: shared, and possibly absent.

#include "base/Record.h"
#include "engine/math/Vec.h"

namespace tw {

struct Position2D : Record {
    Position2D() = default;
    Position2D(float x, float y) : x(x), y(y) {}
    // Explicit here and below: a position is a shared record, and a silent conversion from a vector would hide where
    // a new one is made.
    explicit Position2D(Vec2 vector) : Position2D(vector.x, vector.y) {}

    float x = 0;
    float y = 0;

    Vec2 toVector() const { return {x, y}; }
    std::string toString() const;

    TW_RECORD(Position2D);
};

struct Position3D : Record {
    Position3D() = default;
    Position3D(float x, float y, float z) : x(x), y(y), z(z) {}
    explicit Position3D(Vec3 vector) : Position3D(vector.x, vector.y, vector.z) {}

    float x = 0;
    float y = 0;
    float z = 0;

    static Ptr<Position3D> zero();
    Vec3 toVector() const { return {x, y, z}; }
    std::string toString() const;

    TW_RECORD(Position3D);
};

/// A place and, in `w`, a rotation about the vertical axis.
struct Position4D : Record {
    Position4D() = default;
    Position4D(float x, float y, float z, float rotation) : x(x), y(y), z(z), w(rotation) {}
    Position4D(const Position3D& place, float rotation) : Position4D(place.x, place.y, place.z, rotation) {}
    explicit Position4D(Vec3 vector) : Position4D(vector.x, vector.y, vector.z, 0) {}

    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    Ptr<Position3D> toPosition3D() const;
    Vec3 toVector() const { return {x, y, z}; }
    std::string toString() const;

    TW_RECORD(Position4D);
};

// A missing operand counts as zeros.
Ptr<Position4D> operator+(const Ptr<Position4D>& left, const Ptr<Position4D>& right);
Ptr<Position4D> operator-(const Ptr<Position4D>& left, const Ptr<Position4D>& right);

} // namespace tw
