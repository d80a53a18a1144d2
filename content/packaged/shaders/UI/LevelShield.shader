// The disc behind a hero's level, with a rim.
#pragma queue 3000
#pragma blend Alpha
#pragma cull off
#pragma depthWrite off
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
uniform vec4 _ShieldColor;
uniform vec4 _EncounterColor;

void main() {
    float radius = length(v_Place);
    vec3 color = mix(_ShieldColor.rgb * 0.4, _EncounterColor.rgb, smoothstep(0.72, 0.78, radius));
    color *= 1.0 - 0.9 * smoothstep(0.87, 0.92, radius);
    o_Color = vec4(color, 1.0 - smoothstep(0.95, 1.0, radius)) * v_Color;
}
#endif
