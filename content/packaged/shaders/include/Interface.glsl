// The vertex half of an interface shader. v_Place runs from 0 to 1 over the graphic's rectangle.
#include "Common"

varying vec2 v_Uv;
varying vec2 v_Place;
varying vec4 v_Color;

#ifdef VERTEX
void main() {
    v_Uv = a_Uv;
    v_Place = a_Uv2;
    v_Color = a_Color;
    gl_Position = clipPosition();
}
#endif
