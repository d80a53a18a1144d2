// Paints a map label from a mask: red in _ShieldColor, green in _EncounterColor, blue in brass. The two colours come
// on the vertices, so that the labels of all colours, and their masks on a shared page, go in one draw.
#pragma default _ShieldColor 0.18 0.65 0.63 1
#pragma default _EncounterColor 0.18 0.65 0.63 1
#pragma vertexValues _ShieldColor _EncounterColor
#pragma pagedPictures
#pragma queue 3000
#pragma blend Alpha
#pragma cull off
#pragma depthWrite off
#include "Common"

varying vec2 v_Uv;
varying vec4 v_Color;
flat varying vec3 v_ShieldColor;
flat varying vec3 v_EncounterColor;

#ifdef VERTEX
void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_ShieldColor = a_Tangent.rgb;
    v_EncounterColor = a_Normal;
    gl_Position = clipPosition();
}
#else
uniform sampler2D _MainTex;

void main() {
    vec4 mask = texture(_MainTex, v_Uv);
    vec3 paint = mask.r * 1.15 * v_ShieldColor + mask.g * v_EncounterColor + mask.b * vec3(0.98, 0.79, 0.38);
    o_Color = vec4(paint, mask.a) * v_Color;
}
#endif
