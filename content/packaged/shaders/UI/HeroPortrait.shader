// A hero's portrait, tinted by its state.
#pragma queue 3000
#pragma blend Alpha
#pragma cull off
#pragma depthWrite off
#include "Interface"

#ifndef VERTEX
#include "HeroTint"
uniform sampler2D _MainTex;

void main() {
    vec4 color = texture(_MainTex, v_Uv);
    o_Color = vec4(heroTint(color.rgb), color.a) * v_Color;
}
#endif
