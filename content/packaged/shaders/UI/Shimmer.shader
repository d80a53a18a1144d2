// A band of light that sweeps over the bright parts of _MaskTex.
#pragma queue 3000
#pragma blend Alpha
#pragma cull off
#pragma depthWrite off
#include "Interface"

#ifndef VERTEX
#include "HeroTint"
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform float _AnimTex2_Speed;

void main() {
    vec4 color = texture(_MainTex, v_Uv) * v_Color;
    vec4 mask = texture(_MaskTex, v_Uv);
    float sweep = fract((v_Place.x + v_Place.y) * 0.25 - tw_Time.y * _AnimTex2_Speed);
    float band = 1.0 - smoothstep(0.0, 0.08, abs(sweep - 0.5));
    o_Color = vec4(heroTint(color.rgb) + vec3(0.9, 0.7, 1.0) * band * mask.a * luminance(mask.rgb), color.a);
}
#endif
