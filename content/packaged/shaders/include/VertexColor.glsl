// The fragment stage of shaders that do all their work per vertex, which is exact on flat-shaded models.
varying vec4 v_Color;

#ifdef FRAGMENT
void main() {
    o_Color = v_Color;
}
#endif
