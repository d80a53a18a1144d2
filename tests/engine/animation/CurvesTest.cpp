/*
 * Checks easing functions, keyed curves and colour gradients by value alone, without a scene or
 * frames. Curves and gradients are parsed from text and evaluated between, on and beyond their
 * keys.
 */
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/EaseCurve.h"
#include "engine/animation/Gradient.h"
#include "engine/assets/ContentNode.h"

namespace tw {
namespace {

using enum EaseCurveType;

TEST(EaseCurve, EveryKindRunsFromStartToEndWithoutAJump) {
    for (const EaseCurveType kind : enumValues<EaseCurveType>()) {
        // punch does not travel from start to end: KnownValues expects 0 from it half way.
        if (kind == punch) {
            continue;
        }
        SCOPED_TRACE(enumName(kind));
        // Exponential easing misses an end by 2^-10 of the range, here 10 / 1024 = 0.0098, hence
        // the tolerance.
        EXPECT_NEAR(EaseCurve::getValue(kind, 10, 20, 0), 10, 0.011);
        EXPECT_NEAR(EaseCurve::getValue(kind, 10, 20, 1), 20, 0.011);
        for (float t = 0; t < 0.998f; t += 0.001f) {
            ASSERT_NEAR(EaseCurve::getValue(kind, 0, 1, t), EaseCurve::getValue(kind, 0, 1, t + 0.001f), 0.05) << t;
        }
    }
}

TEST(EaseCurve, KnownValues) {
    // easeInQuad runs on past time 1 (1.5 squared is 2.25) while linear stops at 1, and an unknown
    // kind gives 0.
    const std::tuple<EaseCurveType, float, float> cases[] = {
        {easeInQuad, 1.5f, 2.25f},           {linear, 1.5f, 1},         {easeOutCubic, 0.5f, 0.875f},
        {easeInOutQuint, 0.75f, 63 / 64.0f}, {easeOutExpo, 0.1f, 0.5f}, {easeOutBack, 0.5f, 1.0876975f},
        {easeOutBounce, 0.5f, 0.765625f},    {punch, 0.5f, 0},          {EaseCurveType(-1), 0.5f, 0}};
    for (const auto& [kind, time, value] : cases) {
        EXPECT_NEAR(EaseCurve::getValue(kind, 0, 1, time), value, 1e-5) << enumName(kind);
    }
    // Angles turn the short way and are not wrapped: 350 to 10 is +20, so half way is 360.
    EXPECT_EQ(EaseCurve::clerp(350, 10, 0.5f), 360);
    EXPECT_EQ(EaseCurve::clerp(10, 350, 0.5f), 0);
}

TEST(AnimationCurve, RunsStraightUnlessGivenTangentsAndHoldsItsEnds) {
    const AnimationCurve curve = AnimationCurve::read(ContentNode::parse("{0: 0, 1: 4, 3: 0}", "test"));
    for (const auto& [time, value] : {std::pair(-1.0f, 0.0f), {0.25f, 1}, {1, 4}, {2.5f, 1}, {9, 0}}) {
        EXPECT_NEAR(curve.evaluate(time), value, 1e-5) << time;
    }
    // Flat tangents give 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(AnimationCurve::read(ContentNode::parse("{0: [0, 0], 1: [1, 0]}", "test")).evaluate(0.25f),
                    0.15625f);
    EXPECT_EQ(AnimationCurve().evaluate(1), 0);
}

TEST(Gradient, BlendsColourAndAlpha) {
    const Gradient gradient = Gradient::read(ContentNode::parse("{0.5: [1, 0, 0, 1], 1: [0, 0, 1, 0]}", "test"));
    EXPECT_EQ(gradient.evaluate(0), Color::red());
    EXPECT_EQ(gradient.evaluate(0.75f), Color(0.5f, 0, 0.5f, 0.5f));
}

} // namespace
} // namespace tw
