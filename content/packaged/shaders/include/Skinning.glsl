// The vertex's object-to-world matrix, bent by its bones when the mesh is skinned.
#pragma keywords SKINNED SKINNED_ONE_BONE

#ifdef VERTEX
#ifdef SKINNED
layout(location = 6) in vec4 a_Bones;
layout(location = 7) in vec4 a_Weights;
uniform mat3x4 tw_Bones[64]; // transposed, without the constant last row

mat4 objectToWorld() {
#ifdef SKINNED_ONE_BONE
    // The other weights are zero, so their terms add nothing; reading their bones is what costs.
    mat3x4 rows = tw_Bones[int(a_Bones.x)] * a_Weights.x;
#else
    mat3x4 rows = tw_Bones[int(a_Bones.x)] * a_Weights.x + tw_Bones[int(a_Bones.y)] * a_Weights.y +
                  tw_Bones[int(a_Bones.z)] * a_Weights.z + tw_Bones[int(a_Bones.w)] * a_Weights.w;
#endif
    return mat4(transpose(rows));
}
#else
mat4 objectToWorld() {
    return tw_Model;
}
#endif
#endif
