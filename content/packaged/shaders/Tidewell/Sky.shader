// The sky behind everything: a gradient, the sun and drifting clouds. Any closed mesh round the camera will do.
#pragma queue 2500
#pragma cull off
#pragma depthWrite off
#pragma default _CloudCover 0.4
#include "Common"
#include "Lighting"
#include "SkyColor"

uniform float _CloudCover;
varying vec3 v_Direction;
// What depends on the scene's light and weather alone, found once for each corner.
flat varying vec3 v_Zenith;
flat varying vec3 v_CloudLight;
flat varying float v_CloudCover;

#ifdef VERTEX
void main() {
    v_Direction = normalize(mat3(tw_Model) * a_Position);
    gl_Position = (tw_ViewProjection * vec4(v_Direction, 0.0)).xyww;
    gl_Position.z *= 0.999999;
    v_Zenith = skyZenith();
    v_CloudLight = min(tw_AmbientSky + tw_SunColor * 0.85, 1.0);
    v_CloudCover = mix(0.75, _CloudCover, tw_SunShines);
}
#else
uniform sampler2D _SeaTex;

void main() {
    vec3 direction = normalize(v_Direction);
    float height = max(direction.y, 0.0);
    vec3 color = skyColor(height, v_Zenith);

    float toSun = max(dot(direction, tw_SunDirection), 0.0) * tw_SunShines;
    float halo = toSun * toSun;
    halo *= halo;
    color += tw_SunColor * (halo * halo * 0.3 + smoothstep(0.9985, 0.9992, toSun) * 2.0);

    vec4 pattern = texture(_SeaTex, direction.xz / (height + 0.22) * 0.17 + tw_Time.x * vec2(0.0012, 0.0005));
    float cloud = pattern.a + (pattern.r - 0.5) * 0.1 - pattern.b * 0.05 + v_CloudCover * 0.5 - 0.8;
    vec3 lit = v_CloudLight;
    vec3 cloudColor = mix(lit, mix(lit, color, 0.3) * 0.93, smoothstep(0.08, 0.2, cloud));
    float cover = smoothstep(0.0, 0.03, cloud) * smoothstep(0.015, 0.13, height);
    o_Color = vec4(withMood(mix(color, cloudColor, cover * (FOGOBERRIDE ? 0.12 : 0.92))), 1.0);
}
#endif
