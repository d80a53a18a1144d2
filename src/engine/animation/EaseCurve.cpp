/*
 * Computes eased values, either through a number stored in content or by calling an equation
 * directly. A type picks its equation from a table, and the equation scales a curve that runs from
 * 0 to 1 by the distance and adds the start. The in-out forms join two half-size curves at the
 * midpoint. The functions keep no state, so calls may come in any order.
 */
#include "engine/animation/EaseCurve.h"

#include "base/Fields.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace tw {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// With this factor the back curves go about 10% of the distance beyond their end.
constexpr float kOvershoot = 1.70158f;
// Each half of easeInOutBack covers half the distance, so it needs a larger factor to swing out by
// the same 10% of the whole.
constexpr float kDoubleOvershoot = kOvershoot * 1.525f;
// The length of one full swing as a fraction of the run, shared by the elastic curves and punch.
constexpr float kElasticPeriod = 0.3f;

// The shift by a quarter period makes this -1 at t = 0, which is what lets the elastic curves meet
// their start, end or midpoint.
float elasticSwing(float t) {
    return std::sin((t - kElasticPeriod / 4) * (2 * kPi) / kElasticPeriod);
}

} // namespace

TW_ENUM_VALUES(EaseCurveType, easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic, easeInOutCubic,
               easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint, easeInOutQuint, easeInSine,
               easeOutSine, easeInOutSine, easeInExpo, easeOutExpo, easeInOutExpo, easeInCirc, easeOutCirc,
               easeInOutCirc, linear, spring, easeInBounce, easeOutBounce, easeInOutBounce, easeInBack, easeOutBack,
               easeInOutBack, easeInElastic, easeOutElastic, easeInOutElastic, punch);

// Looks the function up by the type's number, so the table has to keep the order of the enum.
// punch is last there, number 32, just past the 32 entries, and so gets null.
EaseCurve::EasingFunction EaseCurve::getEasingFunction(EaseCurveType type) {
    static constexpr EasingFunction kFunctions[] = {
        easeInQuad,    easeOutQuad,    easeInOutQuad,  easeInCubic,     easeOutCubic,    easeInOutCubic, easeInQuart,
        easeOutQuart,  easeInOutQuart, easeInQuint,    easeOutQuint,    easeInOutQuint,  easeInSine,     easeOutSine,
        easeInOutSine, easeInExpo,     easeOutExpo,    easeInOutExpo,   easeInCirc,      easeOutCirc,    easeInOutCirc,
        linear,        spring,         easeInBounce,   easeOutBounce,   easeInOutBounce, easeInBack,     easeOutBack,
        easeInOutBack, easeInElastic,  easeOutElastic, easeInOutElastic};
    // A negative number becomes a huge one when unsigned, so a single comparison rejects both
    // ends.
    const auto index = static_cast<size_t>(type);
    return index < std::size(kFunctions) ? kFunctions[index] : nullptr;
}

float EaseCurve::getValue(EaseCurveType type, float startValue, float endValue, float percent) {
    const EasingFunction function = getEasingFunction(type);
    return function ? function(startValue, endValue, percent) : 0;
}

float EaseCurve::easeInQuad(float start, float end, float value) {
    const float d = end - start;
    return d * value * value + start;
}

float EaseCurve::easeOutQuad(float start, float end, float value) {
    const float d = end - start;
    // Falls off towards the end: halfway through it has already covered 0.75 of the distance.
    return -d * value * (value - 2) + start;
}

float EaseCurve::easeInOutQuad(float start, float end, float value) {
    const float d = end - start;
    const float u = 2 * value;
    if (u < 1) {
        return d / 2 * u * u + start;
    }
    // w runs from 0 to 1 in the second half. At 0 the formula gives half the distance, where the
    // first half stopped, and at 1 all of it.
    const float w = u - 1;
    return -d / 2 * (w * (w - 2) - 1) + start;
}

float EaseCurve::easeInCubic(float start, float end, float value) {
    const float d = end - start;
    return d * value * value * value + start;
}

float EaseCurve::easeOutCubic(float start, float end, float value) {
    const float d = end - start;
    // t runs from -1 to 0, which mirrors the ease-in curve: a fraction of 0.5 gives -0.125 + 1 =
    // 0.875.
    const float t = value - 1;
    return d * (t * t * t + 1) + start;
}

float EaseCurve::easeInOutCubic(float start, float end, float value) {
    const float d = end - start;
    const float u = 2 * value;
    if (u < 1) {
        return d / 2 * u * u * u + start;
    }
    // w runs from -1 to 0, so the bracket grows from 1 to 2 and the result from half the distance
    // to all of it.
    const float w = u - 2;
    return d / 2 * (w * w * w + 2) + start;
}

float EaseCurve::easeInQuart(float start, float end, float value) {
    const float d = end - start;
    return d * value * value * value * value + start;
}

float EaseCurve::easeOutQuart(float start, float end, float value) {
    const float d = end - start;
    const float t = value - 1;
    // An even power loses the sign of t, hence the negation that the odd powers do without: 0.5
    // gives 1 - 0.0625 = 0.9375.
    return -d * (t * t * t * t - 1) + start;
}

float EaseCurve::easeInOutQuart(float start, float end, float value) {
    const float d = end - start;
    const float u = 2 * value;
    if (u < 1) {
        return d / 2 * u * u * u * u + start;
    }
    const float w = u - 2;
    // At w = -1 the bracket is -1 and at 0 it is -2, so the negated half runs from 0.5 to 1.
    return -d / 2 * (w * w * w * w - 2) + start;
}

float EaseCurve::easeInQuint(float start, float end, float value) {
    const float d = end - start;
    return d * value * value * value * value * value + start;
}

float EaseCurve::easeOutQuint(float start, float end, float value) {
    const float d = end - start;
    const float t = value - 1;
    return d * (t * t * t * t * t + 1) + start;
}

float EaseCurve::easeInOutQuint(float start, float end, float value) {
    const float d = end - start;
    const float u = 2 * value;
    if (u < 1) {
        return d / 2 * u * u * u * u * u + start;
    }
    const float w = u - 2;
    return d / 2 * (w * w * w * w * w + 2) + start;
}

float EaseCurve::easeInSine(float start, float end, float value) {
    const float d = end - start;
    // The cosine falls from 1 to 0, so the distance is first cancelled out and then let in.
    return -d * std::cos(value * (kPi / 2)) + d + start;
}

float EaseCurve::easeOutSine(float start, float end, float value) {
    const float d = end - start;
    return d * std::sin(value * (kPi / 2)) + start;
}

float EaseCurve::easeInOutSine(float start, float end, float value) {
    const float d = end - start;
    return -d / 2 * (std::cos(kPi * value) - 1) + start;
}

float EaseCurve::easeInExpo(float start, float end, float value) {
    const float d = end - start;
    // At fraction 0 the power is 1/1024, so the curve begins that small part of the distance away
    // from `start`.
    return d * std::exp2(10 * (value - 1)) + start;
}

float EaseCurve::easeOutExpo(float start, float end, float value) {
    const float d = end - start;
    return d * (1 - std::exp2(-10 * value)) + start;
}

float EaseCurve::easeInOutExpo(float start, float end, float value) {
    const float d = end - start;
    const float u = 2 * value;
    if (u < 1) {
        return d / 2 * std::exp2(10 * (u - 1)) + start;
    }
    const float w = u - 1;
    return d / 2 * (2 - std::exp2(-10 * w)) + start;
}

float EaseCurve::easeInCirc(float start, float end, float value) {
    const float d = end - start;
    // The fraction must not exceed 1, or the root is taken of a negative number and the result is
    // NaN.
    return -d * (std::sqrt(1 - value * value) - 1) + start;
}

float EaseCurve::easeOutCirc(float start, float end, float value) {
    const float d = end - start;
    const float t = value - 1;
    return d * std::sqrt(1 - t * t) + start;
}

float EaseCurve::easeInOutCirc(float start, float end, float value) {
    const float d = end - start;
    const float u = 2 * value;
    if (u < 1) {
        return -d / 2 * (std::sqrt(1 - u * u) - 1) + start;
    }
    const float w = u - 2;
    return d / 2 * (std::sqrt(1 - w * w) + 1) + start;
}

float EaseCurve::linear(float start, float end, float value) {
    return start + (end - start) * std::clamp(value, 0.0f, 1.0f);
}

float EaseCurve::spring(float start, float end, float value) {
    // Clamping also keeps the base of the power below from going negative, which would give NaN.
    const float c = std::clamp(value, 0.0f, 1.0f);
    // The swing quickens as c grows while the power damps it to 0 at the end, so the result lands
    // on `end`. On the way it overshoots: at 0.5 it is already about 1.05 of the distance.
    const float swing = std::sin(c * kPi * (0.2f + 2.5f * c * c * c)) * std::pow(1 - c, 2.2f);
    return start + (end - start) * ((swing + c) * (1 + 1.2f * (1 - c)));
}

float EaseCurve::easeInBounce(float start, float end, float value) {
    const float d = end - start;
    // This is easeOutBounce played backwards: what is left of the distance at 1 - value.
    return d - easeOutBounce(0, d, 1 - value) + start;
}

float EaseCurve::easeOutBounce(float start, float end, float value) {
    // One bounce is a parabola that touches `height` at `middle`. As 7.5625 is 2.75 squared, a
    // bounce reaches 1 at its edges: the second is 0.5 / 2.75 wide on each side, which adds 0.25
    // to its 0.75. Neighbouring bounces therefore meet without a jump.
    const auto hop = [&](float middle, float height) {
        const float t = value - middle;
        return (end - start) * (7.5625f * t * t + height) + start;
    };
    if (value < 1 / 2.75f) {
        return hop(0, 0);
    }
    if (value < 2 / 2.75f) {
        return hop(1.5f / 2.75f, 0.75f);
    }
    if (static_cast<double>(value) < 2.5 / 2.75) {
        return hop(2.25f / 2.75f, 0.9375f);
    }
    return hop(2.625f / 2.75f, 0.984375f);
}

float EaseCurve::easeInOutBounce(float start, float end, float value) {
    const float d = end - start;
    if (value < 0.5f) {
        // Each half runs at double speed from 0 to the distance and is then halved. `start` is
        // added afterwards so that it is not halved too.
        return easeInBounce(0, d, 2 * value) * 0.5f + start;
    }
    return easeOutBounce(0, d, 2 * value - 1) * 0.5f + d * 0.5f + start;
}

float EaseCurve::easeInBack(float start, float end, float value) {
    const float d = end - start;
    // The bracket is negative for small fractions, so the value first backs away from `end` before
    // it sets off.
    return d * value * value * ((kOvershoot + 1) * value - kOvershoot) + start;
}

float EaseCurve::easeOutBack(float start, float end, float value) {
    const float d = end - start;
    const float t = value - 1;
    // The mirrored curve passes `end` by about 10% and then settles back on it.
    return d * (t * t * ((kOvershoot + 1) * t + kOvershoot) + 1) + start;
}

float EaseCurve::easeInOutBack(float start, float end, float value) {
    const float d = end - start;
    const float u = 2 * value;
    if (u < 1) {
        return d / 2 * u * u * ((kDoubleOvershoot + 1) * u - kDoubleOvershoot) + start;
    }
    const float w = u - 2;
    return d / 2 * (w * w * ((kDoubleOvershoot + 1) * w + kDoubleOvershoot) + 2) + start;
}

float EaseCurve::easeInElastic(float start, float end, float value) {
    const float d = end - start;
    // The formula leaves a small remainder at an end of the run, so both ends are answered
    // exactly.
    if (value == 0 || value == 1) {
        return value * d + start;
    }
    return -d * std::exp2(10 * (value - 1)) * elasticSwing(value - 1) + start;
}

float EaseCurve::easeOutElastic(float start, float end, float value) {
    const float d = end - start;
    if (value == 0 || value == 1) {
        return value * d + start;
    }
    return d * std::exp2(-10 * value) * elasticSwing(value) + d + start;
}

float EaseCurve::easeInOutElastic(float start, float end, float value) {
    const float d = end - start;
    if (value == 0 || value == 1) {
        return value * d + start;
    }
    // t runs from -1 to 1. At 0 the swing is -1, and both branches give half the distance, so they
    // join.
    const float t = 2 * value - 1;
    if (t < 0) {
        return -0.5f * d * std::exp2(10 * t) * elasticSwing(t) + start;
    }
    return 0.5f * d * std::exp2(-10 * t) * elasticSwing(t) + d + start;
}

float EaseCurve::clerp(float start, float end, float value) {
    const float d = end - start;
    // From 350 to 10 the difference is -340, so it goes up by 20 instead and ends at 370, not 10.
    // From 10 to 350 the branch below ends at -10.
    if (d < -180) {
        return start + ((360 - start) + end) * value;
    }
    if (d > 180) {
        return start - ((360 - end) + start) * value;
    }
    return start + d * value;
}

float EaseCurve::punch(float amplitude, float value) {
    // At 1 the swing would still have a small rest, so the end is set to exactly 0.
    if (value == 0 || value == 1) {
        return 0;
    }
    return amplitude * std::exp2(-10 * value) * std::sin(value * (2 * kPi) / kElasticPeriod);
}

} // namespace tw
