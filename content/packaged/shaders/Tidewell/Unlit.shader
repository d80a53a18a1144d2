// Texture times vertex colour times `_Color`, untouched by light and fog.
#pragma rigid
#pragma default _Color 1 1 1 1
#include "Common"
#include "Skinning"

varying vec2 v_Uv;
varying vec4 v_Color;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    v_Uv = a_Uv;
    v_Color = a_Color * _Color;
    gl_Position = tw_ViewProjection * (objectToWorld() * vec4(a_Position, 1.0));
}
#else
uniform sampler2D _MainTex;

void main() {
    o_Color = texture(_MainTex, v_Uv) * v_Color;
}
#endif
