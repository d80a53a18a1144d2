// Reads a colour lookup table that is stored as a strip. `params` is 1 / width, 1 / height, height - 1, contribution.
vec3 lookUp(sampler2D table, vec4 params, vec3 color) {
    vec3 cell = clamp(color, 0.0, 1.0) * params.z;
    float square = min(floor(cell.b), params.z - 1.0);
    vec2 uv = (cell.rg + 0.5) * params.xy + vec2(square * params.y, 0.0);
    vec3 mapped = mix(texture(table, uv).rgb, texture(table, uv + vec2(params.y, 0.0)).rgb, cell.b - square);
    return mix(color, mapped, params.w);
}
