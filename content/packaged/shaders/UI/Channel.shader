// One colour channel of the picture, chosen by _Channel, as the shape that the graphic's colour fills.
#pragma queue 3000
#pragma blend Alpha
#pragma cull off
#pragma depthWrite off
#include "Interface"

#ifndef VERTEX
uniform sampler2D _MainTex;
uniform vec4 _Channel;

void main() {
    vec4 texel = texture(_MainTex, v_Uv);
    // A colour channel counts only where the picture is drawn; the alpha channel is its own shape.
    float shape = dot(texel, _Channel) * mix(texel.a, 1.0, _Channel.a);
    o_Color = vec4(1.0, 1.0, 1.0, shape) * v_Color;
}
#endif
