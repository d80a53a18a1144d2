// A soft round shadow on a quad that lies on the ground.
#pragma rigid
#pragma queue 2900
#pragma blend Alpha
#pragma cull off
#pragma depthWrite off
#pragma default _Color 0.05 0.08 0.16 0.45
#include "Common"

varying vec2 v_Offset;

#ifdef VERTEX
void main() {
    v_Offset = a_Uv * 2.0 - 1.0;
    gl_Position = clipPosition();
}
#else
uniform vec4 _Color;

void main() {
    o_Color = vec4(_Color.rgb, _Color.a * (1.0 - smoothstep(0.15, 1.0, dot(v_Offset, v_Offset))));
}
#endif
