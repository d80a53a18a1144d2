/*
 * Reads a glTF file, as text or binary, into a `Model` of nodes, meshes, materials and animation
 * clips. The reader parses the whole file first, then takes materials, nodes, node paths and clips
 * in that order, as later steps look up what earlier ones stored. Accessors are widened to rows of
 * `Vec4`, and positions, rotations, matrices and triangle order are mirrored on the way. A
 * reference outside its list or an accessor past its buffer ends in an `Error`, either from
 * `reject` directly or from a bounds-checked lookup whose exception `Model::read` translates.
 */
#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/model/Model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

// glTF is right-handed: mirroring x keeps a model facing +z and looking the same in the left-handed world.

namespace tw {

namespace {

constexpr float kFullBlendWeight = 100;

[[noreturn]] void reject(const std::string& reason) {
    throw Error("Not a usable glTF model: " + reason);
}

Vec3 mirrored(const Vec4& v) {
    return {-v.x, v.y, v.z};
}

// Mirroring x keeps the turn about x and reverses those about y and z: a quarter turn about y, (0,
// 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71).
Vec4 mirroredRotation(const Vec4& q) {
    return {q.x, -q.y, -q.z, q.w};
}

Mat4 mirrored(const Mat4& matrix) {
    const Mat4 mirror = Mat4::scale({-1, 1, 1});
    // The mirror is its own inverse, so applying it on both sides carries over to products:
    // mirrored parent times mirrored child equals the mirrored product. A translation of (5, 0, 0)
    // becomes (-5, 0, 0).
    return mirror * matrix * mirror;
}

Vec4 toVec4(const std::vector<double>& numbers, Vec4 fallback = {}) {
    for (std::size_t i = 0; i < std::min<std::size_t>(numbers.size(), 4); ++i) {
        fallback[static_cast<int>(i)] = static_cast<float>(numbers[i]);
    }
    return fallback;
}

/// glTF colours are linear, the engine's are sRGB.
Color toColor(const Vec4& linear) {
    // The curve has a straight piece near black. Linear 0.5 becomes about 0.735, while alpha
    // passes unchanged.
    const auto encode = [](float c) { return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f; };
    return {encode(linear.x), encode(linear.y), encode(linear.z), linear.w};
}

template <class T>
float load(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied because `bytes` may not be aligned for T. A normalised unsigned byte of 51 then gives
    // 51 / 255 = 0.2.
    std::memcpy(&value, bytes, sizeof value);
    return normalized ? static_cast<float>(value) / std::numeric_limits<T>::max() : static_cast<float>(value);
}

float loadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return load<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return load<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return load<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return load<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return load<std::uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return load<float>(bytes, false);
    default:
        reject("an accessor has an unknown component type");
    }
}

bool keepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
    // The image stays encoded, in whatever format it came; `readMaterial` decodes it when a
    // material uses it.
    image->image.assign(bytes, bytes + size);
    return true;
}

tinygltf::Model parse(std::string_view bytes) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(keepImageBytes, nullptr);
    // Models are downloaded, so a path inside one must never reach the file system.
    parser.SetFsCallbacks(
        {[](const std::string&, void*) { return false; }, [](const std::string& path, void*) { return path; },
         [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; }, nullptr, nullptr});
    tinygltf::Model file;
    std::string error;
    std::string warning;
    const auto size = static_cast<unsigned>(bytes.size());
    const auto* binary = reinterpret_cast<const unsigned char*>(bytes.data());
    // A binary file opens with these four letters; anything else is taken for JSON text.
    if (!(bytes.starts_with("glTF") ? parser.LoadBinaryFromMemory(&file, &error, &warning, binary, size)
                                    : parser.LoadASCIIFromString(&file, &error, &warning, bytes.data(), size, ""))) {
        reject(error);
    }
    return file;
}

class GltfReader {
public:
    GltfReader(std::string_view bytes, Model& model) : _file(parse(bytes)), _model(model) {}

    void read() {
        for (const tinygltf::Material& material : _file.materials) {
            _materials.push_back(readMaterial(material));
        }
        for (const tinygltf::Node& node : _file.nodes) {
            _model.nodes.push_back(readNode(node));
        }
        _paths.resize(_model.nodes.size());
        // A file that names no default scene has -1 here and gets scene 0; if it has no scene at
        // all, `at` throws.
        _model.roots = _file.scenes.at(std::max(_file.defaultScene, 0)).nodes;
        for (const int root : _model.roots) {
            assignPaths(root, "");
        }
        checkJoints();
        for (const tinygltf::Animation& animation : _file.animations) {
            _model.clips.push_back(readClip(animation));
        }
    }

private:
    /// Every element in a row, a matrix as its four columns. Missing components are those of `padding`.
    std::vector<Vec4> readAccessor(int index, Vec4 padding = {}) const {
        const tinygltf::Accessor& accessor = _file.accessors.at(index);
        if (accessor.sparse.isSparse) {
            reject("sparse accessors are not supported");
        }
        const tinygltf::BufferView& view = _file.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& buffer = _file.buffers.at(view.buffer).data;
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The count is checked alone first, so that one larger than the buffer does not reach the
        // multiplication, and zero is refused because of `count - 1`. The last element needs its
        // own bytes, not a whole stride: two elements of 12 bytes at stride 16 need 28 bytes, not
        // 32.
        if (stride <= 0 || accessor.count == 0 || std::max({accessor.count, start}) > buffer.size() ||
            start + (accessor.count - 1) * stride + components * componentSize > buffer.size()) {
            reject("an accessor runs past its buffer");
        }
        std::vector<Vec4> values;
        for (std::size_t element = 0; element < accessor.count; ++element) {
            for (int component = 0; component < components; ++component) {
                // Components 0, 4, 8 and 12 open a row, so a matrix of 16 gives four rows, while a
                // vector of 3 gives one with w from `padding`.
                if (component % 4 == 0) {
                    values.push_back(padding);
                }
                const unsigned char* bytes = &buffer[start + element * stride + component * componentSize];
                values.back()[component % 4] = loadComponent(bytes, accessor);
            }
        }
        return values;
    }

    /// Adds one value for each vertex that the primitive brought, padding for earlier primitives that had none.
    template <class T, class Convert>
    void append(std::vector<T>& target, const std::map<std::string, int>& attributes, const char* name,
                IndexRange vertices, T missing, Convert convert) const {
        if (const auto found = attributes.find(name); found != attributes.end()) {
            // Say 100 vertices came earlier without this attribute and 24 come now: this fills the
            // first 100 with `missing` and the loop appends the rest.
            target.resize(vertices.first, missing);
            for (const Vec4& value : readAccessor(found->second, {0, 0, 0, 1})) {
                target.push_back(convert(value));
            }
        }
        // Also runs when the primitive lacks the attribute, so a list once begun keeps one entry
        // per vertex. A list that no primitive has filled stays empty.
        if (!target.empty()) {
            target.resize(vertices.first + vertices.count, missing);
        }
    }

    void appendPrimitive(Mesh& mesh, const tinygltf::Primitive& primitive) const {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION")) {
            reject("only triangle lists are supported");
        }
        MeshData& data = mesh.edit();
        const auto& attributes = primitive.attributes;
        // This must describe the mesh as it was before this primitive, so it is taken ahead of the
        // appends.
        const IndexRange added{mesh.vertexCount(), static_cast<int>(readAccessor(attributes.at("POSITION")).size())};
        const auto direction = [](const Vec4& v) { return mirrored(v); };
        const auto asIs = [](const Vec4& v) { return v; };
        append(data.positions, attributes, "POSITION", added, {}, direction);
        append(data.normals, attributes, "NORMAL", added, Vec3::up(), direction);
        append(data.colors, attributes, "COLOR_0", added, Color::white().toBytes(),
               [](const Vec4& v) { return toColor(v).toBytes(); });
        // Turns v over, 0.25 into 0.75, as glTF counts it from the top of the image.
        append(data.uvs, attributes, "TEXCOORD_0", added, {}, [](const Vec4& v) { return Vec2(v.x, 1 - v.y); });
        append(data.uvs2, attributes, "TEXCOORD_1", added, {}, [](const Vec4& v) { return v.xy(); });
        append(data.boneIndices, attributes, "JOINTS_0", added, {}, asIs);
        append(data.boneWeights, attributes, "WEIGHTS_0", added, {1, 0, 0, 0}, asIs);

        mesh.blendShapes.resize(std::max(mesh.blendShapes.size(), primitive.targets.size()));
        for (std::size_t i = 0; i < mesh.blendShapes.size(); ++i) {
            // The mesh may have more shapes than this primitive; for those an empty map makes
            // `append` pad the shape with default offsets, if it has any yet.
            const auto target = i < primitive.targets.size() ? primitive.targets[i] : std::map<std::string, int>();
            append(mesh.blendShapes[i].positions, target, "POSITION", added, {}, direction);
            append(mesh.blendShapes[i].normals, target, "NORMAL", added, {}, direction);
        }
        appendTriangles(data, primitive, added);
    }

    void appendTriangles(MeshData& data, const tinygltf::Primitive& primitive, IndexRange vertices) const {
        const std::vector<Vec4> listed = primitive.indices >= 0 ? readAccessor(primitive.indices) : std::vector<Vec4>();
        // Without indices the vertices are taken in order. Dividing and multiplying by 3 drops an
        // unfinished triangle: 8 corners give 6.
        const int count = (listed.empty() ? vertices.count : static_cast<int>(listed.size())) / 3 * 3;
        data.submeshes.push_back({static_cast<int>(data.indices.size()), count});
        for (int triangle = 0; triangle < count; triangle += 3) {
            // Mirroring turns a triangle's front to the back; swapping the last two corners, (0,
            // 1, 2) to (0, 2, 1), turns it round again.
            for (const int corner : {triangle, triangle + 2, triangle + 1}) {
                const float index = listed.empty() ? static_cast<float>(corner) : listed[corner].x;
                // Written as a negation so that NaN, possible with float indices, is refused too.
                // Indices count from the primitive's own first vertex, which is added below: 2
                // becomes 102 after 100 earlier vertices.
                if (!(index >= 0 && index < static_cast<float>(vertices.count))) {
                    reject("an index names no vertex");
                }
                data.indices.push_back(vertices.first + static_cast<std::uint32_t>(index));
            }
        }
    }

    Ptr<Mesh> readMesh(const tinygltf::Mesh& source) const {
        Ptr<Mesh> mesh = make<Mesh>();
        mesh->setName(source.name);
        for (const tinygltf::Primitive& primitive : source.primitives) {
            appendPrimitive(*mesh, primitive);
        }
        // Runs after all primitives are in, and only when none of them brought normals; a
        // primitive without them among others got `Vec3::up()` instead.
        if (mesh->data().normals.empty()) {
            mesh->edit().recalculateNormals();
        }
        if (source.extras.Has("targetNames")) {
            const tinygltf::Value& names = source.extras.Get("targetNames");
            for (std::size_t i = 0; i < std::min(names.ArrayLen(), mesh->blendShapes.size()); ++i) {
                mesh->blendShapes[i].name = names.Get(static_cast<int>(i)).Get<std::string>();
            }
        }
        return mesh;
    }

    /// The game's own material of the same name wins over what the file describes.
    Ptr<Material> readMaterial(const tinygltf::Material& source) const {
        if (Ptr<Material> authored = Assets::find<Material>("Materials/" + source.name)) {
            return authored;
        }
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        const bool textured = surface.baseColorTexture.index >= 0;
        Ptr<Material> material = Material::create(textured ? "Tidewell/LitTextured" : "Tidewell/Lit");
        material->setName(source.name);
        material->setColor(toColor(toVec4(surface.baseColorFactor, {1, 1, 1, 1})));
        material->setColor("_EmissionColor", toColor(toVec4(source.emissiveFactor)));
        material->state.cull = source.doubleSided ? CullMode::Off : CullMode::Back;
        if (textured) {
            const auto& bytes = _file.images.at(_file.textures.at(surface.baseColorTexture.index).source).image;
            Ptr<Texture> texture = make<Texture>(Bitmap::decode(std::string(bytes.begin(), bytes.end())));
            texture->wrap = TextureWrap::Repeat;
            texture->mipmaps = true;
            material->setMainTexture(texture);
        }
        return material;
    }

    void readSkin(const tinygltf::Skin& skin, ModelNode& node) const {
        if (skin.joints.size() > Mesh::kMaxBones) {
            reject(format("a skin has more than {0} joints", Mesh::kMaxBones));
        }
        const auto jointCount = static_cast<float>(skin.joints.size());
        // All four joints of a vertex must exist, even those of weight 0. `node.mesh` has to be
        // set by now.
        for (const Vec4& bones : node.mesh->data().boneIndices) {
            if (std::min({bones.x, bones.y, bones.z, bones.w}) < 0 ||
                std::max({bones.x, bones.y, bones.z, bones.w}) >= jointCount) {
                reject("a vertex names no joint of its skin");
            }
        }
        // These are node indices; `checkJoints` tests them once the paths are known.
        node.bones = skin.joints;
        node.mesh->bindPoses.assign(skin.joints.size(), {});
        if (skin.inverseBindMatrices < 0) {
            return;
        }
        const std::vector<Vec4> columns = readAccessor(skin.inverseBindMatrices);
        // Each matrix takes four rows: joint 2 reads 8 to 11. `at` throws if the accessor holds
        // too few.
        for (std::size_t i = 0; i < skin.joints.size(); ++i) {
            node.mesh->bindPoses[i] = mirrored(
                Mat4{{columns.at(i * 4), columns.at(i * 4 + 1), columns.at(i * 4 + 2), columns.at(i * 4 + 3)}});
        }
    }

    static void readPose(const tinygltf::Node& source, ModelNode& node) {
        if (source.matrix.size() == 16) {
            Mat4 matrix;
            for (int i = 0; i < 16; ++i) {
                // glTF stores columns one after another: number 13 lands in row 1, column 3, the y
                // of the translation.
                matrix.at(i % 4, i / 4) = static_cast<float>(source.matrix[i]);
            }
            mirrored(matrix).decompose(node.position, node.rotation, node.scale);
            return;
        }
        const Vec4 rotation = mirroredRotation(toVec4(source.rotation, {0, 0, 0, 1}));
        node.position = mirrored(toVec4(source.translation));
        node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
        // Scale needs no mirroring, since the two sign changes on x cancel.
        node.scale = toVec4(source.scale, {1, 1, 1, 0}).xyz();
    }

    ModelNode readNode(const tinygltf::Node& source) {
        ModelNode node;
        // The count of nodes read so far is this node's own index. The name must not be empty, as
        // `assignPaths` takes an empty path for a node not yet reached.
        node.name = source.name.empty() ? format("node{0}", _model.nodes.size()) : source.name;
        node.children = source.children;
        readPose(source, node);
        if (source.mesh < 0) {
            return node;
        }
        // Bind poses live in the mesh, so it is shared only between nodes of the same skin.
        Ptr<Mesh>& mesh = _meshes[{source.mesh, source.skin}];
        if (!mesh) {
            mesh = readMesh(_file.meshes.at(source.mesh));
        }
        node.mesh = mesh;
        // One material for each primitive, in the order in which `appendTriangles` makes
        // submeshes.
        for (const tinygltf::Primitive& primitive : _file.meshes[source.mesh].primitives) {
            node.materials.push_back(primitive.material >= 0 ? _materials.at(primitive.material) : plainMaterial());
        }
        if (source.skin >= 0) {
            readSkin(_file.skins.at(source.skin), node);
        }
        return node;
    }

    const Ptr<Material>& plainMaterial() {
        if (!_plainMaterial) {
            _plainMaterial = Material::create("Tidewell/Lit");
        }
        return _plainMaterial;
    }

    void assignPaths(int index, const std::string& prefix) {
        // A cycle comes back to a node whose path is set, so this check is also what ends the
        // recursion. On a first visit, "Spine" below "Hips" gets the path "Hips/Spine".
        if (!_paths.at(index).empty()) {
            reject("a node has two parents or is its own ancestor");
        }
        _paths[index] = prefix + _model.nodes[index].name;
        for (const int child : _model.nodes[index].children) {
            assignPaths(child, _paths[index] + "/");
        }
    }

    void checkJoints() const {
        for (const ModelNode& node : _model.nodes) {
            if (std::any_of(node.bones.begin(), node.bones.end(), [&](int bone) { return _paths.at(bone).empty(); })) {
                reject("a joint is not in the scene");
            }
        }
    }

    ModelClip readClip(const tinygltf::Animation& animation) const {
        ModelClip clip{animation.name, 0, {}};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            readChannel(channel, animation.samplers.at(channel.sampler), clip);
        }
        return clip;
    }

    void readChannel(const tinygltf::AnimationChannel& source, const tinygltf::AnimationSampler& sampler,
                     ModelClip& clip) const {
        using Target = ModelChannel::Target;
        ModelChannel channel;
        channel.path = _paths.at(source.target_node);
        channel.stepped = sampler.interpolation == "STEP";
        channel.target = source.target_path == "translation" ? Target::Position
                         : source.target_path == "rotation"  ? Target::Rotation
                         : source.target_path == "scale"     ? Target::Scale
                                                             : Target::BlendShapeWeight;
        for (const Vec4& time : readAccessor(sampler.input)) {
            channel.times.push_back(time.x);
        }
        // `readAccessor` refuses an empty accessor, so `back` has a time to return; it is the
        // longest because glTF lists times in rising order.
        clip.length = std::max(clip.length, channel.times.back());

        // A spline key is in-tangent, value, out-tangent; only the value is kept. Weights come for all shapes at once.
        const std::vector<Vec4> values = readAccessor(sampler.output);
        const std::size_t slots = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        // Values per key and slot: 1 for a position, the number of shapes for weights. With 10
        // keys of a spline for 2 shapes, 60 / (10 * 3) = 2.
        const std::size_t width = values.size() / (channel.times.size() * slots);
        for (std::size_t lane = 0; lane < width; ++lane) {
            channel.blendShape = static_cast<int>(lane);
            // The same channel is stored once per lane with its path and times unchanged, so only
            // the values start afresh.
            channel.values.clear();
            for (std::size_t key = 0; key < channel.times.size(); ++key) {
                // `slots / 2` picks the middle of three, or the only one. In that example key 4 of
                // lane 1 is at (4 * 3 + 1) * 2 + 1 = 27.
                channel.values.push_back(convertKey(channel.target, values[(key * slots + slots / 2) * width + lane]));
            }
            clip.channels.push_back(channel);
        }
    }

    static Vec4 convertKey(ModelChannel::Target target, const Vec4& value) {
        switch (target) {
        case ModelChannel::Target::Position:
            return {mirrored(value), 0};
        case ModelChannel::Target::Rotation:
            return mirroredRotation(value);
        case ModelChannel::Target::BlendShapeWeight:
            return value * kFullBlendWeight;
        default:
            return value;
        }
    }

    const tinygltf::Model _file;
    Model& _model;
    std::vector<Ptr<Material>> _materials;
    Ptr<Material> _plainMaterial;
    // By mesh and skin index; the skin is -1 for a node without one.
    std::map<std::pair<int, int>, Ptr<Mesh>> _meshes;
    // By node index; empty for a node that no root leads to.
    std::vector<std::string> _paths;
};

} // namespace

Ptr<Model> Model::read(std::string_view bytes) {
    Ptr<Model> model = make<Model>();
    try {
        GltfReader(bytes, *model).read();
    } catch (const std::out_of_range&) {
        // `at` throws `std::out_of_range` for an index outside its list, so a bad reference met
        // that way ends as an ordinary `Error`.
        reject("it refers to a part that it does not have");
    }
    return model;
}

} // namespace tw
