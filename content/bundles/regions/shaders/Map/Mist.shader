// The mist over the unexplored east of the global map. _MaskPosition is the last open region, counted from 0.
#pragma default _MaskPosition 0
#pragma default _FirstEdge 0
#pragma default _RegionWidth 60
#pragma queue 3000
#pragma blend Alpha
#pragma depthWrite off
#include "Common"

varying vec2 v_Place;

#ifdef VERTEX
uniform float _MaskPosition;
uniform float _FirstEdge;
uniform float _RegionWidth;

void main() {
    vec4 position = tw_Model * vec4(a_Position, 1.0);
    v_Place = vec2(position.x - _FirstEdge - _MaskPosition * _RegionWidth, position.z * 0.11 + tw_Time.x * 0.2);
    gl_Position = tw_ViewProjection * position;
}
#else
void main() {
    float depth = v_Place.x + 4.0 * sin(v_Place.y);
    o_Color = vec4(0.93, 0.94, 0.97, 0.35 * smoothstep(-8.0, 12.0, depth) + 0.5 * smoothstep(30.0, 75.0, depth));
}
#endif
