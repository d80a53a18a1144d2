// Sun, ambient light, fog and the scene-wide moods. A `uniform bool` follows the keyword of its name, which costs no
// shader variant.
uniform vec3 tw_SunDirection; // towards the sun
uniform vec3 tw_SunColor;
uniform float tw_SunShines; // 0 under an overcast sky
uniform vec3 tw_AmbientSky;
uniform vec3 tw_AmbientGround;
uniform vec3 tw_FogColor;
uniform vec2 tw_Fog; // density, 1 when switched on

uniform bool FOGOBERRIDE; // weather: fog whatever the scene's switch says
uniform bool LIGHTNING;
uniform vec4 _LightningColor;
uniform bool FSATURATE; // the whole scene in grey
uniform bool SATURATE;  // this material in grey

float fogDensity() {
    return FOGOBERRIDE ? tw_Fog.x : tw_Fog.x * tw_Fog.y;
}

// With the density found beforehand, as once for each corner of a large surface.
float fogAt(float range, float density) {
    float depth = range * density;
    return 1.0 - exp2(-1.4427 * depth * depth);
}

float fogAt(float range) {
    return fogAt(range, fogDensity());
}

// The sun wraps a little past the terminator, so that facets turned away from it still differ from each other.
vec3 lightAt(vec3 normal) {
    float sun = clamp(dot(normal, tw_SunDirection) * 0.85 + 0.15, 0.0, 1.0);
    return mix(tw_AmbientGround, tw_AmbientSky, normal.y * 0.5 + 0.5) + tw_SunColor * sun;
}

// What a flash of lightning adds to every colour.
vec3 lightningGlow() {
    return LIGHTNING ? _LightningColor.rgb * (_LightningColor.a * 0.6) : vec3(0.0);
}

// With the lightning found beforehand, as once for each corner of a large surface.
vec3 withMood(vec3 color, vec3 lightning) {
    color += lightning;
    return mix(color, luminance(color) * vec3(1.0, 0.98, 0.94), FSATURATE || SATURATE ? 0.88 : 0.0);
}

vec3 withMood(vec3 color) {
    return withMood(color, lightningGlow());
}

// The finished colour of a matt surface, with a thin rim of sky light that lifts it off the background.
vec3 shade(vec3 albedo, vec3 position, vec3 normal, float rim, vec3 glow) {
    vec3 toCamera = tw_CameraPosition - position;
    float range = length(toCamera);
    float edge = 1.0 - clamp(dot(normal, toCamera / range), 0.0, 1.0);
    vec3 color = albedo * lightAt(normal) + (tw_AmbientSky + tw_SunColor) * (rim * edge * edge * edge) + glow;
    return withMood(mix(color, tw_FogColor, fogAt(range)));
}
