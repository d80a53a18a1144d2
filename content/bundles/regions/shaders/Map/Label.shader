// Paints a map label from a mask: red in _ShieldColor, green in _EncounterColor, blue in brass.
#pragma default _ShieldColor 0.18 0.65 0.63 1
#pragma default _EncounterColor 0.18 0.65 0.63 1
#pragma queue 3000
#pragma blend Alpha
#pragma cull off
#pragma depthWrite off
#include "Interface"

#ifndef VERTEX
uniform sampler2D _MainTex;
uniform vec4 _ShieldColor;
uniform vec4 _EncounterColor;

void main() {
    vec4 mask = texture(_MainTex, v_Uv);
    vec3 paint = mask.r * 1.15 * _ShieldColor.rgb + mask.g * _EncounterColor.rgb + mask.b * vec3(0.98, 0.79, 0.38);
    o_Color = vec4(paint, mask.a) * v_Color;
}
#endif
