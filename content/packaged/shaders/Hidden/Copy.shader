// Copies a texture to the whole target.
#pragma cull off
#pragma depthTest off
#pragma depthWrite off
#include "Common"
#include "FullScreen"

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
    o_Color = texture(_MainTex, v_Uv);
}
#endif
