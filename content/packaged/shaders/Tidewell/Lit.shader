// Vertex-coloured models in the sun: islands, ships, props.
#pragma rigid
#pragma default _Color 1 1 1 1
#pragma default _Rim 0.08
#include "Common"
#include "Skinning"
#include "Lighting"
#include "VertexColor"

#ifdef VERTEX
uniform vec4 _Color;
uniform vec3 _EmissionColor;
uniform float _Rim;

void main() {
    mat4 toWorld = objectToWorld();
    vec4 position = toWorld * vec4(a_Position, 1.0);
    vec3 normal = normalize(mat3(toWorld) * a_Normal);
    v_Color = vec4(shade(a_Color.rgb * _Color.rgb, position.xyz, normal, _Rim, _EmissionColor), _Color.a);
    gl_Position = tw_ViewProjection * position;
}
#endif
