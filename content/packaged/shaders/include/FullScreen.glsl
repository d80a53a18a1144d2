// The vertex stage of a full-screen pass.
varying vec2 v_Uv;

#ifdef VERTEX
void main() {
    v_Uv = a_Uv;
    gl_Position = vec4(a_Position.xy, 0.0, 1.0);
}
#endif
