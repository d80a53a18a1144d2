// Repaints a sprite by its brightness: outlines in _StrokeColor, shade in _EncounterColor, light in _ShieldColor.
#pragma queue 3000
#pragma blend Alpha
#pragma cull off
#pragma depthWrite off
#include "Interface"

#ifndef VERTEX
uniform sampler2D _MainTex;
uniform vec4 _ShieldColor;
uniform vec4 _EncounterColor;
uniform vec4 _StrokeColor;

void main() {
    vec4 texel = texture(_MainTex, v_Uv);
    float light = max(texel.r, max(texel.g, texel.b));
    vec3 shade = mix(_StrokeColor.rgb, _EncounterColor.rgb, smoothstep(0.15, 0.55, light));
    o_Color = vec4(mix(shade, _ShieldColor.rgb, smoothstep(0.55, 0.9, light)), texel.a) * v_Color;
}
#endif
