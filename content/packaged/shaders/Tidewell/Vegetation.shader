// Leaves in the scene's wind. One minus the vertex alpha says how far a vertex bends.
// Every crown, bush and frond is a closed solid facing out, so its back faces always lie behind its front ones and
// are not drawn.
// A vertex moves by at most the sum below: the branch's sway along the wind and the edge's flutter up and down, each at
// its sine's peak, scaled by one minus a vertex alpha that lies between 0 and 1.
#pragma sway 1.6 _Wind.xyz _BranchFlutterScale + _EdgeFlutterScale _Wind.w
#pragma default _Color 1 1 1 1
#pragma default _Wind 0.6 0 0.4 1
#pragma default _FlutterFreqScale 1
#pragma default _BranchFlutterScale 0.12
#pragma default _EdgeFlutterScale 0.04
#include "Common"
#include "Lighting"
#include "Cloth"
#include "VertexColor"

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _Wind; // direction and strength, flutter
uniform float _FlutterFreqScale;
uniform float _BranchFlutterScale;
uniform float _EdgeFlutterScale;

void main() {
    vec4 position = tw_Model * vec4(a_Position, 1.0);
    float time = tw_Time.x * _FlutterFreqScale;
    float phase = position.x * 0.7 + position.z * 0.9;
    vec3 sway = _Wind.xyz * (_BranchFlutterScale * (0.6 + sin(time * 1.3 + phase * 0.3)));
    sway.y += sin(time * 4.3 + phase * 3.0) * _EdgeFlutterScale * _Wind.w;
    position.xyz += sway * (1.0 - a_Color.a);
    v_Color = vec4(shadeThin(a_Color.rgb * _Color.rgb, position.xyz, normalize(mat3(tw_Model) * a_Normal)), 1.0);
    gl_Position = tw_ViewProjection * position;
}
#endif
