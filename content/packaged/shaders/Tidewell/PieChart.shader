// For an image that shows what a PieChartRender films.
#pragma queue 3000
#pragma blend Premultiplied
#pragma cull off
#pragma depthWrite off
#include "Common"

varying vec2 v_Uv;
varying vec4 v_Color;

#ifdef VERTEX
void main() {
    v_Uv = a_Uv2;
    v_Color = vec4(a_Color.rgb * a_Color.a, a_Color.a);
    gl_Position = clipPosition();
}
#else
uniform sampler2D _PieChartTex;

void main() {
    o_Color = texture(_PieChartTex, v_Uv) * v_Color;
}
#endif
