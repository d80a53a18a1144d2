// Tints the picture from _GradientYFrom at its top to _GradientYTo at its bottom.
#pragma queue 3000
#pragma blend Alpha
#pragma cull off
#pragma depthWrite off
#include "Interface"

#ifndef VERTEX
uniform sampler2D _MainTex;
uniform vec4 _GradientYFrom;
uniform vec4 _GradientYTo;

void main() {
    o_Color = texture(_MainTex, v_Uv) * v_Color * mix(_GradientYTo, _GradientYFrom, v_Place.y);
}
#endif
