// The target of a circle gesture: the good band (1) with the perfect band (2) in it. Radii are shares of the size.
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
uniform float _InnerRadius1;
uniform float _ExternalRadius1;
uniform float _InnerRadius2;
uniform float _ExternalRadius2;
uniform vec4 _OuterCircleColor;
uniform vec4 _InnerCircleColor;

float band(float radius, float inner, float outer) {
    const float kEdge = 0.012;
    return smoothstep(inner - kEdge, inner, radius) * (1.0 - smoothstep(outer - kEdge, outer, radius));
}

void main() {
    float radius = length(v_Place);
    vec4 color = mix(_OuterCircleColor, _InnerCircleColor, band(radius, _InnerRadius2, _ExternalRadius2));
    color.rgb *= 0.2 + 0.8 * band(radius, _InnerRadius1 + 0.02, _ExternalRadius1 - 0.02);
    color.a *= band(radius, _InnerRadius1, _ExternalRadius1);
    o_Color = color * v_Color;
}
#endif
