// Covers the screen evenly as _FadeOut falls to 0, and outside a circle that leaves the corners at radius 2.
#pragma queue 3000
#pragma blend Alpha
#pragma cull off
#pragma depthWrite off
#include "Interface"

#ifndef VERTEX
uniform float _FadeOut;
uniform float _VignetteRadius;

void main() {
    vec2 pixels = (v_Place - 0.5) / fwidth(v_Place);
    float fromCentre = 1.9 * length(pixels) / length(0.5 / fwidth(v_Place));
    float outside = smoothstep(_VignetteRadius - 0.08, _VignetteRadius, fromCentre);
    o_Color = vec4(v_Color.rgb, v_Color.a * max(1.0 - _FadeOut, outside));
}
#endif
