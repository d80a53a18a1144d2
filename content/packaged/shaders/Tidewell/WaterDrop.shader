// A drop's trail on the lens. Its positions are already those of the screen, from -1 to 1.
#pragma blend Alpha
#pragma cull off
#pragma depthTest off
#pragma depthWrite off
#include "Common"

varying vec4 v_Place; // on the screen; along and across the trail
varying vec4 v_Color;

#ifdef VERTEX
void main() {
    v_Place = vec4(a_Position.xy * 0.5 + 0.5, a_Uv);
    v_Color = a_Color;
    gl_Position = vec4(a_Position.xy, 0.0, 1.0);
}
#else
uniform sampler2D _RefractionTex;

void main() {
    vec2 bulge = vec2(v_Place.w * 2.0 - 1.0, max(v_Place.z - 0.9, 0.0) * 10.0);
    float edge = dot(bulge, bulge);
    vec3 behind = texture(_RefractionTex, v_Place.xy + bulge * 0.03 + vec2(0.0, 0.02)).rgb;
    vec3 color = behind * (1.0 + 0.22 * bulge.x * edge) + 0.05;
    o_Color = vec4(color, 1.0 - smoothstep(0.7, 1.0, edge)) * v_Color;
}
#endif
