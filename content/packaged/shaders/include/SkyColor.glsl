// The sky's gradient, shared by the sky and the sea that mirrors it. The horizon has the fog's colour, so the far sea
// melts into it.
uniform vec3 tw_SkyColor;

// Without a sun the sky is overcast.
vec3 skyZenith() {
    return mix(vec3(luminance(tw_SkyColor)) * vec3(0.85, 0.92, 1.0), tw_SkyColor, 0.2 + 0.8 * tw_SunShines);
}

// With the zenith found beforehand, as once for each corner of a large surface.
vec3 skyColor(float height, vec3 zenith) {
    float clearness = 1.0 - height;
    clearness = 1.0 - clearness * clearness * clearness * clearness;
    // Weather fog hides the sky altogether.
    return mix(tw_FogColor, zenith, FOGOBERRIDE ? clearness * 0.2 : clearness);
}

vec3 skyColor(float height) {
    return skyColor(height, skyZenith());
}
