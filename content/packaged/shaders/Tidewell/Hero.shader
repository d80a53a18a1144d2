// Crew models. The second uv set masks the two paint regions (x: slot 1, y: slot 2); one minus the vertex alpha says
// how loosely cloth flutters.
#pragma default _Color 1 1 1 1
#pragma default _ColorMask 1 1 1 1
#pragma default _Rim 0.16
#pragma default _BranchFlutterScale 0.03
#pragma default _EdgeFlutterScale 0.012
#include "Common"
#include "Skinning"
#include "Lighting"
#include "VertexColor"

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _ColorMask;
uniform vec3 _EmissionColor;
uniform float _Rim;
uniform float _BranchFlutterScale;
uniform float _EdgeFlutterScale;
uniform bool _RECOLOR_ENABLE;
uniform vec3 _Recolor_1, _Recolor_2;
uniform float _Recolor_1Work, _Recolor_1MetallWork, _Recolor_1Coef1, _Recolor_1Coef2, _Recolor_1Gloss;
uniform float _Recolor_2Work, _Recolor_2MetallWork, _Recolor_2Coef1, _Recolor_2Coef2, _Recolor_2Gloss;

// Paint parameters are -1 when the hero's template leaves them unset.
float orNeutral(float value) {
    return value > 0.0 ? value : 1.0;
}

vec3 painted(vec3 base, vec3 paint, float brightness, float contrast) {
    return paint * orNeutral(brightness) * (1.0 + (luminance(base) - 0.5) * 0.6 * orNeutral(contrast));
}

void main() {
    mat4 toWorld = objectToWorld();
    vec4 position = toWorld * vec4(a_Position, 1.0);
    vec3 normal = normalize(mat3(toWorld) * a_Normal);

    float phase = dot(a_Position, vec3(5.0, 9.0, 7.0));
    float flutter = sin(tw_Time.x * 2.3 + phase * 0.4) * _BranchFlutterScale +
                    sin(tw_Time.x * 7.1 + phase) * _EdgeFlutterScale;
    position.xz += vec2(0.8, 0.6) * (flutter * (1.0 - a_Color.a));

    vec2 mask = _RECOLOR_ENABLE ? a_Uv2 * vec2(_Recolor_1Work, _Recolor_2Work) : vec2(0.0);
    vec3 albedo = mix(a_Color.rgb, painted(a_Color.rgb, _Recolor_1, _Recolor_1Coef1, _Recolor_1Coef2), mask.x);
    albedo = mix(albedo, painted(a_Color.rgb, _Recolor_2, _Recolor_2Coef1, _Recolor_2Coef2), mask.y);

    float gloss = mask.x * _Recolor_1MetallWork * orNeutral(_Recolor_1Gloss) +
                  mask.y * _Recolor_2MetallWork * orNeutral(_Recolor_2Gloss);
    vec3 halfway = normalize(normalize(tw_CameraPosition - position.xyz) + tw_SunDirection);
    vec3 shine = (albedo + 0.4) * (gloss * 0.6 * pow(max(dot(normal, halfway), 0.0), 10.0));

    albedo *= _Color.rgb * _ColorMask.rgb;
    v_Color = vec4(shade(albedo, position.xyz, normal, _Rim, _EmissionColor + shine), _Color.a);
    gl_Position = tw_ViewProjection * position;
}
#endif
