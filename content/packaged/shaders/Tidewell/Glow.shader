// Vertex colours that give their own light: lamps, embers, the well. Only the fog dims them.
#pragma rigid
#pragma default _Color 1 1 1 1
#include "Common"
#include "Skinning"
#include "Lighting"
#include "VertexColor"

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    vec4 position = objectToWorld() * vec4(a_Position, 1.0);
    float fog = fogAt(distance(tw_CameraPosition, position.xyz));
    v_Color = vec4(withMood(mix(a_Color.rgb * _Color.rgb, tw_FogColor, fog * fog)), _Color.a);
    gl_Position = tw_ViewProjection * position;
}
#endif
