// A soft copy of a picture behind a card: a 7 by 7 binomial kernel, close to a Gaussian, whose taps lie _BlurStep
// texels apart. The picture has a texture of its own with straight alpha, so colours are weighted by their alpha.
#pragma queue 3000
#pragma blend Alpha
#pragma cull off
#pragma depthWrite off
#include "Interface"

#ifndef VERTEX
uniform sampler2D _MainTex;
uniform float _BlurStep;

const float kWeights[7] = float[7](1.0, 6.0, 15.0, 20.0, 15.0, 6.0, 1.0);

void main() {
    vec2 texel = _BlurStep / vec2(textureSize(_MainTex, 0));
    vec4 sum = vec4(0.0);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            vec4 tap = texture(_MainTex, v_Uv + vec2(float(x - 3), float(y - 3)) * texel);
            sum += vec4(tap.rgb * tap.a, tap.a) * (kWeights[x] * kWeights[y]);
        }
    }
    sum /= 4096.0;
    vec3 color = sum.a > 0.0 ? sum.rgb / sum.a : vec3(0.0);
    o_Color = vec4(color, sum.a) * v_Color;
}
#endif
