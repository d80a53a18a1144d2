// Passes 0 to 5: one direction of a Gaussian blur of 7, 9, 11, 13, 15 or 17 texels, with its folded weights written
// in. Pass 6: one step of a Kawase blur. Pass 7: one direction of a Gaussian blur whose 2, 3 or 4 taps on each side
// come from the weight and offset properties.
#pragma passes 8
#pragma keywords G3x3 G4x4
#pragma cull off
#include "Common"
#include "FullScreen"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec2 _HalfPixelSize;
uniform float _KawaseFilterIteration;
uniform vec2 _PixelOffset;
uniform float _gWeight0, _gWeight1, _gWeight2, _gWeight3;
uniform float _gOffset0, _gOffset1, _gOffset2, _gOffset3;

vec4 bothSides(vec2 offset) {
    return texture(_MainTex, v_Uv + offset) + texture(_MainTex, v_Uv - offset);
}

#if PASS == 0
const vec4 kWeights = vec4(0.44908, 0.05092, 0.0, 0.0);
const vec4 kOffsets = vec4(0.5380, 2.0628, 0.0, 0.0);
#elif PASS == 1
const vec4 kWeights = vec4(0.38703, 0.11072, 0.0, 0.0);
const vec4 kOffsets = vec4(0.5950, 2.1761, 0.0, 0.0);
#elif PASS == 2
const vec4 kWeights = vec4(0.33023, 0.15701, 0.01276, 0.0);
const vec4 kOffsets = vec4(0.6218, 2.2731, 4.1465, 0.0);
#elif PASS == 3
const vec4 kWeights = vec4(0.28509, 0.18236, 0.03095, 0.0);
const vec4 kOffsets = vec4(0.6360, 2.3372, 4.2286, 0.0);
#elif PASS == 4
const vec4 kWeights = vec4(0.24961, 0.19246, 0.05148, 0.00645);
const vec4 kOffsets = vec4(0.6443, 2.3788, 4.2911, 6.2166);
#elif PASS == 5
const vec4 kWeights = vec4(0.22251, 0.19344, 0.06916, 0.01371);
const vec4 kOffsets = vec4(0.6495, 2.4058, 4.3347, 6.2705);
#endif

void main() {
#if PASS < 6
    o_Color = bothSides(_PixelOffset * kOffsets.x) * kWeights.x + bothSides(_PixelOffset * kOffsets.y) * kWeights.y;
#if PASS >= 2
    o_Color += bothSides(_PixelOffset * kOffsets.z) * kWeights.z;
#endif
#if PASS >= 4
    o_Color += bothSides(_PixelOffset * kOffsets.w) * kWeights.w;
#endif
#elif PASS == 6
    vec2 offset = _HalfPixelSize * (1.0 + 4.0 * _KawaseFilterIteration);
    o_Color = (bothSides(offset) + bothSides(vec2(offset.x, -offset.y))) * 0.25;
#else
    o_Color = bothSides(_PixelOffset * _gOffset0) * _gWeight0 + bothSides(_PixelOffset * _gOffset1) * _gWeight1;
#if defined(G3x3) || defined(G4x4)
    o_Color += bothSides(_PixelOffset * _gOffset2) * _gWeight2;
#endif
#ifdef G4x4
    o_Color += bothSides(_PixelOffset * _gOffset3) * _gWeight3;
#endif
#endif
}
#endif
