// Thin two-sided surfaces: lit on the side that faces the camera, and glowing when the sun is behind them.
#ifdef VERTEX
vec3 shadeThin(vec3 albedo, vec3 position, vec3 normal) {
    normal = dot(normal, tw_CameraPosition - position) < 0.0 ? -normal : normal;
    vec3 through = albedo * tw_SunColor * (0.55 * max(-dot(normal, tw_SunDirection), 0.0));
    return shade(albedo, position, normal, 0.03, through);
}
#endif
