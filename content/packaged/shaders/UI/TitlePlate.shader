// A title plate painted in one colour of the window's own: the sprite gives the shape and its shading.
#pragma queue 3000
#pragma blend Alpha
#pragma cull off
#pragma depthWrite off
#pragma default _EncounterColor 1 1 1 1
#include "Interface"

#ifndef VERTEX
uniform sampler2D _MainTex;
uniform vec4 _EncounterColor;

void main() {
    vec4 texel = texture(_MainTex, v_Uv);
    o_Color = vec4(texel.rgb * _EncounterColor.rgb, texel.a) * v_Color;
}
#endif
