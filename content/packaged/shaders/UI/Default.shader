// Sprites and text, and the pattern for a graphic's own shader. A canvas gives the graphic's colour in `a_Color` and
// the place in its rectangle, from 0 to 1, in `a_Uv2`.
#pragma queue 3000
#pragma blend Alpha
#pragma cull off
#pragma depthWrite off
#include "Common"

varying vec2 v_Uv;
varying vec4 v_Color;

#ifdef VERTEX
void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    gl_Position = clipPosition();
}
#else
uniform sampler2D _MainTex;

void main() {
    o_Color = texture(_MainTex, v_Uv) * v_Color;
}
#endif
