// A hero's picture in a frame of its side's colour. The health that is lost washes over the picture from the top, and
// the rest fills a bar along the bottom.
#pragma queue 3000
#pragma blend Alpha
#pragma cull off
#pragma depthWrite off
#pragma default _HPAmount 0
#pragma default _Saturation 1
#pragma default _SideColor 1 1 1 1
#pragma default _HPColor 0.6 0 0 0.5
#include "Common"

varying vec2 v_Uv;
varying vec2 v_Place;
varying vec4 v_Color;

#ifdef VERTEX
void main() {
    v_Uv = a_Uv;
    v_Place = a_Uv2;
    v_Color = a_Color;
    gl_Position = clipPosition();
}
#else
uniform sampler2D _MainTex;
uniform float _HPAmount;
uniform float _Saturation;
uniform vec4 _SideColor;
uniform vec4 _HPColor;

const vec2 kSize = vec2(176.0, 242.0);
const float kCorner = 18.0;
const float kFrame = 11.0;
const float kBarTop = 38.0;
const vec3 kInk = vec3(0.06, 0.05, 0.04);

void main() {
    vec2 point = v_Place * kSize;
    float depth = kCorner - length(max(abs(point - kSize * 0.5) - (kSize * 0.5 - kCorner), 0.0));
    float health = 1.0 - _HPAmount;

    vec3 color = texture(_MainTex, v_Uv).rgb;
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, _Saturation);
    color = mix(color, _HPColor.rgb, _HPColor.a * step(mix(kBarTop, kSize.y, health), point.y));

    vec3 bar = mix(vec3(0.95, 0.6, 0.15), vec3(0.42, 0.85, 0.3), step(0.35, health)) * (0.7 + point.y / 100.0);
    bar = mix(bar, kInk * 2.0, step(mix(kFrame, kSize.x - kFrame, health), point.x));
    color = mix(color, kInk, step(point.y, kBarTop + 4.0));
    color = mix(color, bar, step(point.y, kBarTop));

    color = mix(kInk, color, smoothstep(kFrame, kFrame + 2.0, depth));
    color = mix(_SideColor.rgb * (0.8 + 0.3 * v_Place.y), color, smoothstep(kFrame - 2.5, kFrame - 1.0, depth));
    color = mix(kInk, color, smoothstep(2.0, 3.5, depth));
    o_Color = vec4(color, smoothstep(0.0, 1.5, depth)) * v_Color;
}
#endif
