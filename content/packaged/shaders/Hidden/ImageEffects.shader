// The passes of the camera's post-effects; EffectPass.h names them. Pass 7 is unused.
#pragma passes 10
#pragma keywords DIRTY_LENSE COLOR_CORRECTION COLOR_GRADING DOF_FAR_ONLY DOF_MIDDLE_BLUR
#pragma cull off
#include "Common"
#include "FullScreen"

#ifdef FRAGMENT
#include "ColorLookup"

uniform sampler2D _InputSampler0, _InputSampler1, _InputSampler2, _InputSampler3, _InputSampler4;
uniform vec4 _InputSampler0Size;

uniform highp sampler2D _CameraDepthTexture;
uniform vec2 _DepthParams; // near / far, 1 when orthographic
uniform vec4 _DofEqWorld, _DofEqFar, _DofLerpScale, _DofLerpBias, _DofRowDelta;

uniform float _BloomTreshold, _BloomIntensity, _DirtyLensIntensity;
uniform vec3 _BloomTint;

uniform sampler2D _ccRamp, _LutTex, _UserLutTex;
uniform vec4 _LutParams, _UserLutParams;
uniform float _Saturation;
uniform bool ENABLE_DITHERING;

// As a fraction of the far clip distance.
float sceneDepth(vec2 uv) {
    float stored = texture(_CameraDepthTexture, uv).r;
    float near = _DepthParams.x;
    return mix(near / (1.0 - stored * (1.0 - near)), mix(near, 1.0, stored), _DepthParams.y);
}

float circleOfConfusion(vec4 line, float depth) {
    return clamp(line.x * depth + line.y, 0.0, line.z);
}

vec4 fourAround(sampler2D image, vec2 offset) {
    vec2 across = vec2(offset.x, -offset.y);
    return 0.25 * (texture(image, v_Uv + offset) + texture(image, v_Uv - offset) + texture(image, v_Uv + across) +
                   texture(image, v_Uv - across));
}

// Blends from sharp through a small and a middle blur to the large one as the circle of confusion grows. Without near
// blur the circle comes with the large blur, found at its size: the pass over the whole screen then reads no depth.
vec3 focused(vec3 sharp) {
    vec4 blurred = texture(_InputSampler1, v_Uv);
    vec3 large = blurred.rgb;
#ifdef DOF_FAR_ONLY
    float circle = blurred.a;
#else
    float circle = max(circleOfConfusion(_DofEqFar, sceneDepth(v_Uv)), texture(_InputSampler2, v_Uv).a);
#endif
#ifdef DOF_MIDDLE_BLUR
    vec3 middle = texture(_InputSampler2, v_Uv).rgb;
#else
    vec3 middle = mix(sharp, large, 0.75);
#endif
    vec4 weights = clamp(circle * _DofLerpScale + _DofLerpBias, 0.0, 1.0);
    weights.yz = min(weights.yz, 1.0 - weights.xy);
    return sharp * weights.x + mix(sharp, middle, 0.5) * weights.y + middle * weights.z + large * weights.w;
}

vec3 withBloom(vec3 color, sampler2D bloom, sampler2D dirt) {
    vec3 glow = texture(bloom, v_Uv).rgb;
#ifdef DIRTY_LENSE
    glow += texture(dirt, v_Uv).rgb * (_DirtyLensIntensity * (0.25 + 4.0 * luminance(glow)));
#endif
    return color + min(glow, 1.0) * (1.0 - color);
}

vec4 finished(vec3 color) {
#ifdef COLOR_CORRECTION
    vec3 column = (color * 255.0 + 0.5) / 256.0;
    color = vec3(texture(_ccRamp, vec2(column.r, 0.125)).r, texture(_ccRamp, vec2(column.g, 0.375)).r,
                 texture(_ccRamp, vec2(column.b, 0.625)).r);
    color = mix(vec3(luminance(color)), color, _Saturation);
#endif
#ifdef COLOR_GRADING
    color = lookUp(_LutTex, _LutParams, color);
    color += ENABLE_DITHERING ? (fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5) / 255.0 : 0.0;
#endif
    return vec4(color, 1.0);
}

#if PASS == 8
#include "ColorGrading"
uniform sampler2D _MainTex;
#endif

void main() {
#if PASS == 0
    vec3 color = texture(_InputSampler0, v_Uv).rgb;
    o_Color = vec4(color * _BloomTint * (max(luminance(color) - _BloomTreshold, 0.0) * 2.0 * _BloomIntensity), 1.0);
#elif PASS == 1
    o_Color = finished(withBloom(texture(_InputSampler0, v_Uv).rgb, _InputSampler1, _InputSampler2));
#elif PASS == 2
    o_Color.rgb = fourAround(_InputSampler0, _InputSampler0Size.zw).rgb;
#ifdef DOF_FAR_ONLY
    o_Color.a = circleOfConfusion(_DofEqFar, sceneDepth(v_Uv + _DofRowDelta.xy));
#else
    o_Color.a = circleOfConfusion(_DofEqWorld, sceneDepth(v_Uv + _DofRowDelta.xy));
#endif
#elif PASS == 3
    // What is near blurs outward over what is sharp behind it.
    vec4 downsampled = texture(_InputSampler0, v_Uv);
    o_Color = vec4(downsampled.rgb, 2.0 * max(texture(_InputSampler1, v_Uv).a, downsampled.a) - downsampled.a);
#elif PASS == 4
    o_Color = fourAround(_InputSampler0, _InputSampler0Size.zw * 0.5);
#elif PASS == 5
    o_Color = finished(focused(texture(_InputSampler0, v_Uv).rgb));
#elif PASS == 6
    o_Color = finished(withBloom(focused(texture(_InputSampler0, v_Uv).rgb), _InputSampler3, _InputSampler4));
#elif PASS == 8
    o_Color = vec4(graded(lookUp(_UserLutTex, _UserLutParams, texture(_MainTex, v_Uv).rgb)), 1.0);
#else
    o_Color = finished(texture(_InputSampler0, v_Uv).rgb);
#endif
}
#endif
