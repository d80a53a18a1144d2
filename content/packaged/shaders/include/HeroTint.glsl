// The tint by which a hero's portrait tells its state. Both amounts are 1 for the full colour.
uniform vec4 _BlendColor;
uniform float _StaminaAmount;
uniform float _Saturation;

vec3 heroTint(vec3 color) {
    vec3 faded = mix(vec3(luminance(color)), color, _Saturation);
    return faded * mix(0.4 + _BlendColor.rgb * 0.8, vec3(1.0), _StaminaAmount);
}
