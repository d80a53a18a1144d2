// Large areas of one colour, such as the veil behind a dialog. A software rasteriser fills them much faster when it
// need not sample a texture.
#pragma queue 3000
#pragma blend Premultiplied
#pragma cull off
#pragma depthWrite off
#include "Common"

flat varying vec4 v_Color;

#ifdef VERTEX
void main() {
    v_Color = a_Color;
    gl_Position = clipPosition();
}
#else
void main() {
    o_Color = v_Color;
}
#endif
