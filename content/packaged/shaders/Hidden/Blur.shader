// Pass 0: one step of a Kawase blur. Pass 1: one direction of a Gaussian blur, with 2, 3 or 4 taps on each side.
#pragma passes 2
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

void main() {
#if PASS == 0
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
