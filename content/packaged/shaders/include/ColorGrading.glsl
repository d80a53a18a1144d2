// The colour grading that is baked into a lookup table.
uniform vec3 _WhiteBalance, _Lift, _Gamma, _Gain, _ContrastGainGamma, _HSV;
uniform vec3 _ChannelMixerRed, _ChannelMixerGreen, _ChannelMixerBlue;
uniform float _Vibrance;
uniform sampler2D _CurveTex;

vec3 whiteBalanced(vec3 color) {
    const mat3 toCones = mat3(0.390405, 0.0708416, 0.0231082, 0.549941, 0.963172, 0.128021, 0.00892632, 0.00135775, 0.936245);
    vec3 light = inverse(toCones) * (toCones * pow(color, vec3(2.2)) * _WhiteBalance);
    return pow(max(light, 0.0), vec3(1.0 / 2.2));
}

// Turns the colour about the grey axis; a shift of 1 is a full turn.
vec3 hueShifted(vec3 color, float shift) {
    const vec3 axis = vec3(0.57735);
    float angle = shift * 6.283185;
    return color * cos(angle) + cross(axis, color) * sin(angle) + axis * dot(axis, color) * (1.0 - cos(angle));
}

vec4 curvesAt(float value) {
    return texture(_CurveTex, vec2((clamp(value, 0.0, 1.0) * 255.0 + 0.5) / 256.0, 0.5));
}

vec3 graded(vec3 color) {
    color = whiteBalanced(color);
    color = pow(max(_Gain * (color + _Lift * (1.0 - color)), 0.0), _Gamma);
    color = hueShifted(color, _HSV.x);
    float vividness = max(max(color.r, color.g), color.b) - min(min(color.r, color.g), color.b);
    color = mix(vec3(luminance(color)), color, _HSV.y * (1.0 + _Vibrance * (1.0 - vividness))) * _HSV.z;
    color = ((color - 0.5) * _ContrastGainGamma.x + 0.5) * _ContrastGainGamma.y;
    color = pow(max(color, 0.0), vec3(_ContrastGainGamma.z));
    color = color * mat3(_ChannelMixerRed, _ChannelMixerGreen, _ChannelMixerBlue);
    return vec3(curvesAt(curvesAt(color.r).a).r, curvesAt(curvesAt(color.g).a).g, curvesAt(curvesAt(color.b).a).b);
}
