/*
 * Turns a `ModelFile` into one binary glTF file. The writer's constructor fills a tinygltf model
 * with the nodes and their meshes, then the skin, then the clips, and `save` writes it out. All
 * numbers pass through `addAccessor` into a single buffer, and the other objects refer to them by
 * index. Mesh data is produced by `forEachCorner` in one fixed order, so that separate passes for
 * surfaces, bones and blend shapes line up vertex by vertex.
 */
#include "models/ModelFile.h"

#include <tiny_gltf.h>

#include <array>
#include <map>

// glTF is right-handed and its colours are linear: x is mirrored and colours are decoded on the way out.

namespace tw::models {
namespace {

using Numbers = std::vector<float>;

// Also used for normals and blend shape offsets, since a mirror treats directions as it does
// points.
void appendPoint(Numbers& numbers, Vec3 point) {
    numbers.insert(numbers.end(), {-point.x, point.y, point.z});
}

// A mirror in x keeps turns about x and reverses those about y and z. A quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
void appendRotation(Numbers& numbers, Quat rotation) {
    numbers.insert(numbers.end(), {rotation.x, -rotation.y, -rotation.z, rotation.w});
}

// Decodes one sRGB channel: 0.5 becomes about 0.214, while 0.04 is on the straight part near black
// and becomes about 0.0031.
float toLinear(float channel) {
    channel = math::clamp01(channel);
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

template <class Visit>
void forEachCorner(const Shape& shape, Visit visit) {
    for (const Face& face : shape.faces) {
        // Mirroring one axis reverses the winding of a triangle, so its last two corners swap to
        // keep the front side in front.
        for (const int corner : {0, 2, 1}) {
            visit(face, face.corners[corner]);
        }
    }
}

class GltfWriter {
public:
    explicit GltfWriter(const ModelFile& model) {
        _file.buffers.emplace_back();
        _file.scenes.emplace_back();
        _file.defaultScene = 0;
        // All nodes exist before the first is filled in, because `addNode` also writes to the
        // parent's entry, which may have any index.
        _file.nodes.resize(model.nodes.size());
        for (int i = 0; i < model.nodes.count(); ++i) {
            addNode(i, model.nodes[i]);
        }
        if (!model.inverseBindPoses.empty()) {
            addSkin(model.inverseBindPoses);
        }
        for (const Clip& clip : model.clips) {
            addClip(clip);
        }
    }

    void save(const std::filesystem::path& path) {
        std::filesystem::create_directories(path.parent_path());
        // The flags ask for embedded images and buffers, no pretty printing, and binary output.
        if (!tinygltf::TinyGLTF().WriteGltfSceneToFile(&_file, path, true, true, false, true)) {
            throw Error("Cannot write " + path.string());
        }
    }

private:
    // Appends the values to the shared buffer and returns the index of an accessor for them.
    // `count` is in elements: 12 floats as VEC3 are 4 elements in 48 bytes. The callers add
    // floats, 32-bit indices or joints in groups of four bytes, so each offset stays a multiple of
    // 4, as glTF requires for 4-byte components. A type other than float or uint32 is labelled as
    // bytes, so it must be one byte wide.
    template <class T>
    int addAccessor(const std::vector<T>& values, int type) {
        std::vector<unsigned char>& buffer = _file.buffers[0].data;
        tinygltf::BufferView& view = _file.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = buffer.size();
        view.byteLength = values.size() * sizeof(T);
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        buffer.insert(buffer.end(), bytes, bytes + view.byteLength);

        tinygltf::Accessor& accessor = _file.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(_file.bufferViews.size()) - 1;
        accessor.componentType = std::is_same_v<T, float>           ? TINYGLTF_COMPONENT_TYPE_FLOAT
                                 : std::is_same_v<T, std::uint32_t> ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT
                                                                    : TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
        accessor.type = type;
        accessor.count = values.size() / tinygltf::GetNumComponentsInType(type);
        return static_cast<int>(_file.accessors.size()) - 1;
    }

    /// Positions and key times must state their range.
    int addBoundedAccessor(const Numbers& values, int type) {
        const int index = addAccessor(values, type);
        const std::size_t width = tinygltf::GetNumComponentsInType(type);
        tinygltf::Accessor& accessor = _file.accessors[index];
        // The first element seeds the range, so there must be at least one. The range is kept per
        // component: (1, 5, 0) and (3, 2, 0) give the minimum (1, 2, 0) and the maximum (3, 5, 0).
        accessor.minValues.assign(values.begin(), values.begin() + width);
        accessor.maxValues = accessor.minValues;
        for (std::size_t i = 0; i < values.size(); ++i) {
            accessor.minValues[i % width] = std::min<double>(accessor.minValues[i % width], values[i]);
            accessor.maxValues[i % width] = std::max<double>(accessor.maxValues[i % width], values[i]);
        }
        return index;
    }

    /// With `shared`, corners alike in everything the file says of them are one vertex, which the device then shades
    /// once: the faces of a flat side meet in such corners.
    void addSurface(tinygltf::Primitive& primitive, const Shape& shape, bool shared) {
        Numbers positions;
        Numbers normals;
        Numbers colors;
        std::vector<std::uint32_t> indices;
        std::map<std::array<float, 10>, std::uint32_t> known;
        forEachCorner(shape, [&](const Face& face, const Corner& corner) {
            const Color color = face.paint.color;
            const Vec3 normal = face.normal();
            // Bone and paint region are missing from this key. They are written only for skinned
            // nodes, whose corners are never shared.
            const std::array<float, 10> vertex{corner.position.x, corner.position.y, corner.position.z, normal.x,
                                               normal.y,          normal.z,          color.r,           color.g,
                                               color.b,           corner.looseness};
            // The number of known vertices is the index of the next one. In a flat square of one
            // colour and looseness, made of two triangles, the six corners give four vertices and
            // six indices. Without `shared` every corner is written and the indices are not used.
            const auto [found, added] = known.try_emplace(vertex, static_cast<std::uint32_t>(known.size()));
            indices.push_back(found->second);
            if (!added && shared) {
                return;
            }
            appendPoint(positions, corner.position);
            appendPoint(normals, normal);
            // Alpha carries stiffness and not opacity, so it skips the colour decoding: a
            // looseness of 0.25 is written as 0.75.
            colors.insert(colors.end(),
                          {toLinear(color.r), toLinear(color.g), toLinear(color.b), 1 - corner.looseness});
        });
        primitive.attributes["POSITION"] = addBoundedAccessor(positions, TINYGLTF_TYPE_VEC3);
        primitive.attributes["NORMAL"] = addAccessor(normals, TINYGLTF_TYPE_VEC3);
        primitive.attributes["COLOR_0"] = addAccessor(colors, TINYGLTF_TYPE_VEC4);
        if (shared) {
            primitive.indices = addAccessor(indices, TINYGLTF_TYPE_SCALAR);
        }
    }

    // Adds one entry for each corner, which matches the vertices of `addSurface` only because a
    // skinned node is written unshared.
    void addBonesAndPaintRegions(tinygltf::Primitive& primitive, const Shape& shape) {
        std::vector<std::uint8_t> joints;
        Numbers weights;
        Numbers regions;
        forEachCorner(shape, [&](const Face& face, const Corner&) {
            // A vertex follows a single bone with full weight. The bone's index is stored in one
            // byte, so it must not exceed 255.
            joints.insert(joints.end(), {static_cast<std::uint8_t>(face.bone), 0, 0, 0});
            weights.insert(weights.end(), {1, 0, 0, 0});
            // Region 1 becomes (1, 0), region 2 becomes (0, 1), and any other (0, 0).
            regions.insert(regions.end(), {face.paint.region == 1 ? 1.0f : 0.0f, face.paint.region == 2 ? 1.0f : 0.0f});
        });
        primitive.attributes["JOINTS_0"] = addAccessor(joints, TINYGLTF_TYPE_VEC4);
        primitive.attributes["WEIGHTS_0"] = addAccessor(weights, TINYGLTF_TYPE_VEC4);
        // The regions travel in the second uv set, which glTF allows only beside a first.
        primitive.attributes["TEXCOORD_0"] = primitive.attributes["TEXCOORD_1"] =
            addAccessor(regions, TINYGLTF_TYPE_VEC2);
    }

    // Each target needs an offset for every vertex of the mesh, so this too relies on unshared
    // corners. The names go into the mesh's extras in the order of the targets, because glTF
    // itself has no field for them.
    void addBlendShapes(tinygltf::Mesh& mesh, const Node& node) {
        tinygltf::Value::Array names;
        for (const BlendShape& blendShape : node.blendShapes) {
            Numbers offsets;
            forEachCorner(node.shape,
                          [&](const Face&, const Corner& at) { appendPoint(offsets, blendShape.offset(at)); });
            mesh.primitives[0].targets.push_back({{"POSITION", addBoundedAccessor(offsets, TINYGLTF_TYPE_VEC3)}});
            names.emplace_back(blendShape.name);
        }
        mesh.extras = tinygltf::Value(tinygltf::Value::Object{{"targetNames", tinygltf::Value(names)}});
    }

    // Both lists grow together, so a name's place in `_materialNames` is also its material's index
    // in the file. Nodes that name the same material share one entry.
    int materialNamed(const std::string& name) {
        if (!_materialNames.contains(name)) {
            _materialNames.push_back(name);
            _file.materials.emplace_back().name = name;
        }
        return _materialNames.indexOf(name);
    }

    int addMesh(const Node& node) {
        tinygltf::Mesh& mesh = _file.meshes.emplace_back();
        mesh.name = node.name;
        tinygltf::Primitive& primitive = mesh.primitives.emplace_back();
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = materialNamed(node.material);
        // What a skin or a blend shape moves is written for each corner.
        addSurface(primitive, node.shape, !node.skinned && node.blendShapes.empty());
        if (node.skinned) {
            addBonesAndPaintRegions(primitive, node.shape);
        }
        if (!node.blendShapes.empty()) {
            addBlendShapes(mesh, node);
        }
        return static_cast<int>(_file.meshes.size()) - 1;
    }

    void addNode(int index, const Node& source) {
        tinygltf::Node& node = _file.nodes[index];
        // `pose` holds the mirrored position in its first three numbers and the rotation in the
        // other four. The scale is the same on all axes, so the mirror leaves it alone.
        Numbers pose;
        appendPoint(pose, source.position);
        appendRotation(pose, source.rotation);
        node.name = source.name;
        node.translation.assign(pose.begin(), pose.begin() + 3);
        node.rotation.assign(pose.begin() + 3, pose.end());
        node.scale.assign(3, source.scale);
        // -1 means none to tinygltf. The file has at most one skin, so a skinned node refers to
        // skin 0, and the model must then have inverse bind poses.
        node.mesh = source.shape.faces.empty() ? -1 : addMesh(source);
        node.skin = source.skinned ? 0 : -1;
        (source.parent < 0 ? _file.scenes[0].nodes : _file.nodes[source.parent].children).push_back(index);
    }

    void addSkin(const List<Mat4>& inverseBindPoses) {
        // The mirror is its own inverse, so applying it on both sides carries the matrix over to
        // mirrored model and bone spaces: a shift of 2 along x becomes -2.
        const Mat4 mirror = Mat4::scale({-1, 1, 1});
        tinygltf::Skin& skin = _file.skins.emplace_back();
        Numbers matrices;
        for (const Mat4& pose : inverseBindPoses) {
            for (const Vec4& column : (mirror * pose * mirror).columns) {
                matrices.insert(matrices.end(), {column.x, column.y, column.z, column.w});
            }
            // Joint i is node i, which is why the bones must lead the node list.
            skin.joints.push_back(static_cast<int>(skin.joints.size()));
        }
        skin.inverseBindMatrices = addAccessor(matrices, TINYGLTF_TYPE_MAT4);
    }

    void addChannel(tinygltf::Animation& animation, int node, const char* path, int times, int values) {
        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        // Read before the sampler is added, so this is the index of the one that follows below.
        channel.sampler = static_cast<int>(animation.samplers.size());
        channel.target_node = node;
        channel.target_path = path;
        tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
        sampler.input = times;
        sampler.output = values;
    }

    void addClip(const Clip& clip) {
        tinygltf::Animation& animation = _file.animations.emplace_back();
        animation.name = clip.name;
        // The first track sets the key count for the clip, through whichever of its lists is
        // filled. All tracks share these times, so each filled list must have that many keys.
        // There must be a track, and at least two keys because of the division below: a length of
        // 2 with 5 keys gives 0, 0.5, 1, 1.5 and 2.
        const int keyCount = std::max(clip.tracks[0].positions.count(), clip.tracks[0].rotations.count());
        Numbers keyTimes;
        for (int key = 0; key < keyCount; ++key) {
            keyTimes.push_back(clip.length * key / (keyCount - 1));
        }
        const int times = addBoundedAccessor(keyTimes, TINYGLTF_TYPE_SCALAR);
        for (const Track& track : clip.tracks) {
            Numbers positions;
            Numbers rotations;
            std::for_each(track.positions.begin(), track.positions.end(),
                          [&](Vec3 key) { appendPoint(positions, key); });
            std::for_each(track.rotations.begin(), track.rotations.end(),
                          [&](Quat key) { appendRotation(rotations, key); });
            if (!positions.empty()) {
                addChannel(animation, track.node, "translation", times, addAccessor(positions, TINYGLTF_TYPE_VEC3));
            }
            if (!rotations.empty()) {
                addChannel(animation, track.node, "rotation", times, addAccessor(rotations, TINYGLTF_TYPE_VEC4));
            }
        }
    }

    tinygltf::Model _file;
    List<std::string> _materialNames;
};

} // namespace

void ModelFile::addPart(std::string name, Shape shape, std::string material) {
    if (!shape.faces.empty()) {
        // The remaining fields keep their defaults, so the part is an unskinned root of the scene.
        nodes.push_back({std::move(name), std::move(shape), std::move(material)});
    }
}

void ModelFile::save(const std::filesystem::path& path) const {
    GltfWriter(*this).save(path);
}

} // namespace tw::models
