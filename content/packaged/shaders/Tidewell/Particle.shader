// Particles and trails. A material chooses between `blend: Alpha` and `blend: Additive`.
#pragma queue 3000
#pragma blend Alpha
#pragma cull off
#pragma depthWrite off
#pragma default _Color 1 1 1 1
#include "Common"

varying vec2 v_Uv;
varying vec4 v_Color;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    v_Uv = a_Uv;
    v_Color = a_Color * _Color;
    gl_Position = clipPosition();
}
#else
uniform sampler2D _MainTex;

void main() {
    o_Color = texture(_MainTex, v_Uv) * v_Color;
}
#endif
