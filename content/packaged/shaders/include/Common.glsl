// What the engine gives every shader.
uniform mat4 tw_Model;
uniform mat4 tw_View;
uniform mat4 tw_ViewProjection;
uniform vec3 tw_CameraPosition;
uniform vec4 tw_Time; // game seconds, real seconds

float luminance(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_Uv;
layout(location = 4) in vec2 a_Uv2;
layout(location = 5) in vec4 a_Tangent;

vec4 clipPosition() {
    return tw_ViewProjection * (tw_Model * vec4(a_Position, 1.0));
}
#endif
