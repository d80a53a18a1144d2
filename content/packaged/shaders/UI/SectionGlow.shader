// The light in a window's section colour that falls from its top edge.
#pragma queue 3000
#pragma blend Alpha
#pragma cull off
#pragma depthWrite off
#include "Interface"

#ifndef VERTEX
uniform vec4 _GradientYFrom;
uniform vec4 _GradientYTo;

void main() {
    float light = 1.0 - smoothstep(0.0, 1.0, length((v_Place - vec2(0.5, 1.0)) * vec2(1.1, 1.3)));
    o_Color = vec4(mix(_GradientYTo, _GradientYFrom, sqrt(light)).rgb, 0.26 * light) * v_Color;
}
#endif
