// A textured surface in the sun. Texels under half opacity are cut out.
#pragma rigid
#pragma default _Color 1 1 1 1
#include "Common"
#include "Skinning"
#include "Lighting"

varying vec2 v_Uv;
varying vec3 v_Light;
varying float v_Fog;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    mat4 toWorld = objectToWorld();
    vec4 position = toWorld * vec4(a_Position, 1.0);
    v_Uv = a_Uv;
    v_Light = a_Color.rgb * _Color.rgb * lightAt(normalize(mat3(toWorld) * a_Normal));
    v_Fog = fogAt(distance(tw_CameraPosition, position.xyz));
    gl_Position = tw_ViewProjection * position;
}
#else
uniform sampler2D _MainTex;

void main() {
    vec4 texel = texture(_MainTex, v_Uv);
    if (texel.a < 0.5) {
        discard;
    }
    o_Color = vec4(withMood(mix(texel.rgb * v_Light, tw_FogColor, v_Fog)), 1.0);
}
#endif
