// Colours text or a picture from the left up to the share _GradientValue of its width in _FilledColor, and the rest
// in _EmptyColor, with a short soft edge between them. The atlas that text is drawn from has premultiplied alpha.
#pragma queue 3000
#pragma blend Premultiplied
#pragma cull off
#pragma depthWrite off
#include "Interface"

#ifndef VERTEX
uniform sampler2D _MainTex;
uniform float _GradientValue;
uniform vec4 _FilledColor;
uniform vec4 _EmptyColor;

const float kEdge = 0.04;

void main() {
    float filled = 1.0 - smoothstep(_GradientValue - kEdge, _GradientValue + kEdge, v_Place.x);
    vec4 tint = mix(_EmptyColor, _FilledColor, filled);
    o_Color = texture(_MainTex, v_Uv) * v_Color * vec4(tint.rgb * tint.a, tint.a);
}
#endif
