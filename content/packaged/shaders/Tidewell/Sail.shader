// Sails and flags. One minus the vertex alpha says how free a vertex is to ripple.
#pragma cull off
#pragma default _Color 1 1 1 1
#pragma default _FlutterScale 1
#pragma default _FlutterFreqScale 1
#include "Common"
#include "Skinning"
#include "Lighting"
#include "Cloth"
#include "VertexColor"

#ifdef VERTEX
uniform vec4 _Color;
uniform float _LocalTime;
uniform float _FlutterScale;
uniform float _FlutterFreqScale;

void main() {
    float phase = dot(a_Position, vec3(1.7, 2.3, 1.9)) * _FlutterFreqScale;
    float ripple = sin(_LocalTime * 3.1 + phase) + 0.5 * sin(_LocalTime * 5.3 + phase * 2.1);
    // Along a fixed axis, not the normal: facets that share a corner must move together.
    vec3 local = a_Position + vec3(0.5, 0.0, 0.85) * (ripple * 0.05 * _FlutterScale * (1.0 - a_Color.a));
    mat4 toWorld = objectToWorld();
    vec4 position = toWorld * vec4(local, 1.0);
    v_Color = vec4(shadeThin(a_Color.rgb * _Color.rgb, position.xyz, normalize(mat3(toWorld) * a_Normal)), 1.0);
    gl_Position = tw_ViewProjection * position;
}
#endif
