// Keeps the share _Saturation of the colour.
#pragma queue 3000
#pragma blend Alpha
#pragma cull off
#pragma depthWrite off
#include "Interface"

#ifndef VERTEX
uniform sampler2D _MainTex;
uniform float _Saturation;

void main() {
    vec4 color = texture(_MainTex, v_Uv) * v_Color;
    o_Color = vec4(mix(vec3(luminance(color.rgb)), color.rgb, _Saturation), color.a);
}
#endif
