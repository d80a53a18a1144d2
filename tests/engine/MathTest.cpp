/*
 * Checks the engine's maths with fixed inputs and hand-worked results. Results that pass through
 * trigonometry are compared by isNear(), within a thousandth; clean values and empty results are
 * compared exactly.
 */
#include "engine/math/Geometry.h"
#include "engine/math/Mat4.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

testing::AssertionResult isNear(Vec3 a, Vec3 b) {
    if (Vec3::distance(a, b) < 1e-3f) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "it is " << a.x << ", " << a.y << ", " << a.z;
}

TEST(MathTest, RotationsFollowTheLeftHandedWorld) {
    EXPECT_TRUE(isNear(Quat::euler(0, 90, 0) * Vec3::forward(), Vec3::right()));
    EXPECT_TRUE(isNear(Quat::euler(90, 0, 0) * Vec3::forward(), Vec3::down()));
    // The order of turns matters: z first takes right to up, x takes up to forward, and y takes
    // forward back to right.
    EXPECT_TRUE(isNear(Quat::euler(90, 90, 90) * Vec3::right(), Vec3::right()));
    EXPECT_TRUE(isNear(Quat::lookRotation({1, -1, 0}).eulerAngles(), {45, 90, 0}));
    EXPECT_TRUE(isNear(Quat::lookRotation(Vec3::up()) * Vec3::forward(), Vec3::up()));
    EXPECT_TRUE(isNear(Quat::fromTo(Vec3::up(), Vec3::down()) * Vec3::up(), Vec3::down()));
    // At x = 90 and 270 the y and z turns share one axis, so the whole turn has to come back as y
    // with z at 0.
    for (const Vec3 angles : {Vec3(10, 200, 350), Vec3(300, 0, 45), Vec3(90, 30, 0), Vec3(270, 120, 0)}) {
        EXPECT_TRUE(isNear(Quat::euler(angles).eulerAngles(), angles));
    }
}

TEST(MathTest, MatricesComeApartAgainAndNeverGiveNaN) {
    const Mat4 matrix = Mat4::trs({1, 2, 3}, Quat::euler(20, 40, 60), {-2, 3, 4});
    Vec3 translation;
    Quat rotation;
    Vec3 scale;
    matrix.decompose(translation, rotation, scale);
    EXPECT_TRUE(isNear(rotation.eulerAngles(), {20, 40, 60}));
    // A mirrored matrix could carry its minus on another axis with another rotation; the sign is
    // expected on x.
    EXPECT_TRUE(isNear(scale, {-2, 3, 4}));
    EXPECT_TRUE(isNear(matrix.inverse().transformPoint(translation), {}));
    EXPECT_EQ(Mat4::scale({}).inverse().transformPoint({1, 1, 1}), Vec3());
}

TEST(MathTest, DampingArrivesWithoutOvershootAtAnyFrameRate) {
    for (const float step : {0.001f, 0.02f, 1.0f}) {
        float value = 0;
        // The starting speed of 50 would carry the value far past 1 if it were not held back.
        float velocity = 50;
        for (float time = 0; time < 3; time += step) {
            value = math::smoothDamp(value, 1, velocity, 0.3f, step);
            ASSERT_LE(value, 1);
        }
        EXPECT_NEAR(value, 1, 1e-3);
    }
}

TEST(MathTest, RaysHitOnlyWhatLiesAhead) {
    const Ray ray{{0, 0, -5}, Vec3::forward()};
    const Ray away{ray.origin, Vec3::back()};
    const Bounds box{{}, {2, 2, 2}};
    // The size is the full edge, so the near face is at z = -1, 4 away from -5.
    EXPECT_EQ(box.intersect(ray), 4.0f);
    EXPECT_EQ(ray.intersectSphere({}, 2), 3.0f);
    EXPECT_EQ(ray.intersectTriangle({-1, -1, 0}, {1, -1, 0}, {0, 1, 0}), 5.0f);
    EXPECT_EQ(Plane::through({0, 0, 1}, Vec3::back()).intersect(ray), 6.0f);
    EXPECT_FALSE(box.intersect(away) || away.intersectSphere({}, 2) || Plane().intersect(ray));
    EXPECT_FALSE(box.intersect({{0, 2, -5}, Vec3::forward()}));
}

} // namespace
} // namespace tw
