// A pie of up to four slices. Layer n covers the arc that ends at the top and reaches _Progress<n> of the circle back
// from it; a lower layer lies over a higher one. _Scale pushes a layer out (x is layer 4, w is layer 1), and _Outline
// opens gaps between the slices.
#pragma queue 3000
#pragma blend Alpha
#pragma cull off
#pragma depthWrite off
#pragma default _Progress1 0
#pragma default _Progress2 0
#pragma default _Progress3 0
#pragma default _Progress4 0
#pragma default _Scale 0 0 0 0
#pragma default _Outline 0
#include "Common"

varying vec2 v_Place;
varying vec4 v_Color;

#ifdef VERTEX
void main() {
    v_Place = a_Uv2 * 2.0 - 1.0;
    v_Color = a_Color;
    gl_Position = clipPosition();
}
#else
uniform vec4 _Color1;
uniform vec4 _Color2;
uniform vec4 _Color3;
uniform vec4 _Color4;
uniform float _Progress1;
uniform float _Progress2;
uniform float _Progress3;
uniform float _Progress4;
uniform vec4 _Scale;
uniform float _Outline;

const float kRadius = 0.8;
const float kEdge = 0.01;
const float kGap = 0.03;
const float kTau = 6.28318530718;

float covers(float share, float progress) {
    return step(1.0 - progress, share) * step(0.0001, progress);
}

void main() {
    float radius = length(v_Place);
    // Clockwise from the top, as a share of the circle.
    float share = fract(atan(v_Place.x, v_Place.y) / kTau + 1.0);
    vec4 color = vec4(0.0);
    float scale = 0.0;
    float start = 0.0;
    float end = 1.0;
    float progress[4] = float[4](_Progress1, _Progress2, _Progress3, _Progress4);
    vec4 colors[4] = vec4[4](_Color1, _Color2, _Color3, _Color4);
    float scales[4] = float[4](_Scale.w, _Scale.z, _Scale.y, _Scale.x);
    for (int layer = 3; layer >= 0; --layer) {
        if (covers(share, progress[layer]) > 0.5) {
            color = colors[layer];
            scale = scales[layer];
            start = 1.0 - progress[layer];
            end = layer > 0 && progress[layer - 1] > 0.0001 ? 1.0 - progress[layer - 1] : 1.0;
        }
    }
    float outer = kRadius * (1.0 + scale);
    float inside = 1.0 - smoothstep(outer - kEdge, outer, radius);
    // The gap is as wide at the rim as near the centre.
    float toEdge = min(share - start, end - share) * kTau * max(radius, 0.05);
    float gap = smoothstep(_Outline * kGap, _Outline * kGap + kEdge, toEdge);
    float ring = 0.85 + 0.15 * smoothstep(outer * 0.55, outer * 0.6, radius);
    o_Color = vec4(color.rgb * ring, color.a * inside * mix(1.0, gap, step(0.0001, _Outline))) * v_Color;
}
#endif
