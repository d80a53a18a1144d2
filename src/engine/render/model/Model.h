#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Quat.h"

#include <string_view>
#include <vector>

namespace tw {

class Material;
class Mesh;
class SceneObject;

/// The keys of one animated value, already in the engine's handedness.
struct ModelChannel {
    enum class Target { Position, Rotation, Scale, BlendShapeWeight };

    /// The object's path below the model's root, as in "pelvis/spine_1".
    std::string path;
    Target target = Target::Position;
    int blendShape = 0;
    /// Holds each key until the next instead of interpolating.
    bool stepped = false;
    std::vector<float> times;
    /// A position or scale in xyz, a quaternion, or a weight from 0 to 100 in x.
    std::vector<Vec4> values;
};

struct ModelClip {
    std::string name;
    float length = 0;
    std::vector<ModelChannel> channels;
};

struct ModelNode {
    std::string name;
    std::vector<int> children;
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::one();
    Ptr<Mesh> mesh;
    std::vector<Ptr<Material>> materials;
    /// The nodes that bend the mesh, in the order of its bind poses.
    std::vector<int> bones;
};

/// A glTF 2.0 file (.glb, or .gltf with embedded data): a tree of nodes with meshes, and clips for it.
class Model : public Asset {
public:
    Model();
    ~Model() override;

    /// Throws, saying what is wrong, when the file is damaged or refers to other files.
    static Ptr<Model> read(std::string_view bytes);

    /// Adds an object for each node below `root`, with renderers where nodes have meshes.
    void instantiateUnder(SceneObject& root) const;
    /// Null when there is none of that name.
    const ModelClip* findClip(std::string_view clipName) const;

    std::vector<ModelNode> nodes;
    std::vector<int> roots;
    std::vector<ModelClip> clips;
};

} // namespace tw
