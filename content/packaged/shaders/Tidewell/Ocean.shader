// The sea, on a flat plane: a few texture reads and no lighting loop, since it fills most of every picture.
// It is drawn after the land, so that the depth test skips what the land covers; on a rasteriser that runs on the
// processor the ocean component brings a sea that fills most of the picture forward instead.
#pragma rigid
#pragma queue 2400
#pragma keywords OCEAN_REFLECTION OCEAN_SIMPLE
#pragma default _DeepColor 0.03 0.47 0.62
#pragma default _Color 0.09 0.68 0.72
#pragma default _ShallowColor 0.50 0.92 0.80
#pragma default _WaveSize 1
#pragma default _WaveSpeed 1
#pragma default _ShoreTexWorldUV 0 0 1 1
#include "Common"
#include "Lighting"
#include "SkyColor"

varying vec3 v_ToCamera;
varying vec4 v_PatternUv;
varying vec2 v_ShoreUv;
varying vec3 v_Clip;
// What depends on the scene's light and weather alone: the same at every pixel, so found once for each corner.
flat varying vec3 v_Light;
flat varying vec3 v_Zenith;
flat varying vec3 v_Sun;
flat varying vec3 v_Lightning;
flat varying float v_FogDensity;

uniform float _WaveSize;
uniform float _WaveSpeed;
uniform float _Cycle;

#ifdef VERTEX
uniform vec4 _ShoreTexWorldUV;

void main() {
    vec4 position = tw_Model * vec4(a_Position, 1.0);
    float time = tw_Time.x * _WaveSpeed + _Cycle;
    vec2 place = position.xz / _WaveSize;
    v_PatternUv.xy = place * 0.0105 + fract(time * vec2(0.0052, 0.0034));
    v_PatternUv.zw = mat2(0.8, 0.6, -0.6, 0.8) * (place * vec2(0.034, 0.048)) + fract(time * vec2(-0.0075, 0.0046));
    v_ShoreUv = (position.xz - _ShoreTexWorldUV.xy) / _ShoreTexWorldUV.zw;
    v_ToCamera = tw_CameraPosition - position.xyz;
    gl_Position = tw_ViewProjection * position;
    v_Clip = gl_Position.xyw;

    v_Light = min(lightAt(vec3(0.0, 1.0, 0.0)) * 1.04, 1.02);
    v_Zenith = skyZenith();
    v_Sun = tw_SunColor * tw_SunShines;
    v_Lightning = lightningGlow();
    v_FogDensity = fogDensity();
}
#else
uniform sampler2D _SeaTex;
uniform sampler2D _ShoreTex;
uniform sampler2D _ReflectionTex;
uniform vec3 _DeepColor;
uniform vec3 _Color;
uniform vec3 _ShallowColor;
uniform bool TIDEWELL_GLOW; // the story's sea, lit from below

// A wider step for what is far away, in place of anti-aliasing.
float softStep(float edge, float value, float softness) {
    return clamp((value - edge) / softness + 0.5, 0.0, 1.0);
}

void main() {
    float range = length(v_ToCamera);
    vec3 toCamera = v_ToCamera / range;
    float blur = min(range / (_WaveSize * (toCamera.y + 0.05)) * 0.0005, 0.5);

    // The broad layer pushes the fine one about, so the net of light writhes instead of sliding. A read that waits for
    // another is what the simple sea saves.
    vec4 broad = texture(_SeaTex, v_PatternUv.xy);
#ifdef OCEAN_SIMPLE
    vec4 fine = texture(_SeaTex, v_PatternUv.zw);
#else
    vec4 fine = texture(_SeaTex, v_PatternUv.zw + broad.xy * 0.13);
#endif
    vec2 slope = broad.xy + fine.xy - 1.0;
    vec2 shore = texture(_ShoreTex, v_ShoreUv).rg;

    float depth = clamp(shore.r + (broad.a - 0.5) * 0.3 * shore.g + slope.x * 0.05, 0.0, 1.0);
    float shallows = (1.0 - depth) * (1.0 - depth);
    float swell = broad.a * 0.75 + fine.a * 0.25 + slope.y * 0.12;
    float deep = 0.62 * smoothstep(0.2, 0.85, swell) + 0.1 * softStep(0.5, swell, 0.012 + blur);
    vec3 color = mix(mix(_Color, _DeepColor, (0.2 + deep) * depth), _ShallowColor, shallows);

    float net = softStep(0.62, fine.b, 0.1 + blur * 2.0) * (1.0 - smoothstep(0.3, 0.75, swell - shallows * 0.5));
    color += vec3(0.10, 0.13, 0.09) * (net + fine.b * 0.35 - 0.1) * (0.55 + shallows);
    color = mix(vec3(luminance(color)) * vec3(0.7, 0.92, 1.0), color, 0.5 + 0.5 * tw_SunShines);

    vec3 light = v_Light;
    color *= light * (1.0 + 0.1 * dot(slope, tw_SunDirection.xz));
    color += TIDEWELL_GLOW ? vec3(0.1, 0.42, 0.18) * (fine.b * 0.7 + shallows) : vec3(0.0);

    float grazing = 1.0 - clamp(toCamera.y + dot(slope, toCamera.xz) * 0.13, 0.0, 1.0);
    float fresnel = grazing * grazing * grazing;
    color = mix(color, skyColor(0.22 - grazing * 0.19, v_Zenith), fresnel * fresnel * 0.55);
#ifdef OCEAN_REFLECTION
    vec4 mirrored = texture(_ReflectionTex, (v_Clip.xy + slope * (1.1 * _WaveSize)) / v_Clip.z * 0.5 + 0.5);
    float mirror = 0.26 + 0.3 * fresnel;
    color = color * (1.0 - mirrored.a * mirror) + mirrored.rgb * (mirror * 0.75);
#endif

    // Surf: a rim on the shore, and broken lines that roll in towards it.
    float fromShore = shore.g + slope.x * 0.1 + (fine.a - 0.5) * 0.22;
    float roll = abs(fract(fromShore * 2.1 + (tw_Time.x * _WaveSpeed) * 0.17) - 0.5);
    float lineWidth = (0.86 - shore.g) * 0.2 + (fine.b - 0.45) * 0.16;
    float foam = max(softStep(fromShore, 0.15 + fine.b * 0.07, 0.02 + blur),
                     softStep(roll, lineWidth, 0.04 + blur) * clamp(2.2 - shore.g * 2.5, 0.0, 0.75));
    float crest = softStep(0.89, fine.b * 0.62 + (1.0 - swell) * 0.5 + slope.x * 0.16, 0.02 + blur);
    color = mix(color, light * 0.98, max(foam, crest * 0.6));

    vec3 halfway = normalize(toCamera + tw_SunDirection);
    vec2 miss = halfway.xz - slope * 0.42;
    float shine = max(1.0 - dot(halfway.xz, halfway.xz) * 5.0, 0.0);
    color += v_Sun * (shine * shine * 0.16 + softStep(dot(miss, miss), 0.0014, 0.002) * fine.b * 1.3);

    o_Color = vec4(withMood(mix(color, tw_FogColor, fogAt(range, v_FogDensity)), v_Lightning), 1.0);
}
#endif
