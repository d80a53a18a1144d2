/*
 * Registers the render components, the asset loaders and the forms that templates may use, then
 * hooks `Graphics::renderFrame` into the frame. Loaders and template readers share the same
 * helpers, so a material reads alike from its own file and written inline. References to other
 * assets go through `namedAsset`, which reports an unknown name at the node that holds it.
 */
#include "engine/render/Install.h"

#include "engine/assets/Assets.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShaker.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderVariantCollection.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/model/Model.h"
#include "engine/render/physics/Collider.h"
#include "engine/scene/ComponentClasses.h"
#include "engine/scene/FrameLoop.h"

namespace tw {

namespace {

template <class T>
Ptr<T> namedAsset(const ContentNode& node) {
    Ptr<T> asset = Assets::find<T>(node.asString());
    if (!asset) {
        node.fail("there is no " + typeName(typeid(T)) + " '" + node.asString() + "'");
    }
    return asset;
}

/// A number, a list of up to four, or a colour.
Vec4 readShaderValue(const ContentNode& node) {
    if (node.isList() && node.items().size() <= 4) {
        // What a short list leaves out keeps these values: `[2, 3]` gives (2, 3, 0, 1).
        Vec4 value(0, 0, 0, 1);
        for (std::size_t i = 0; i < node.items().size(); ++i) {
            value[static_cast<int>(i)] = node.items()[i].asFloat();
        }
        return value;
    }
    // The first character alone decides: "-0.5" is a number and gives (-0.5, 0, 0, 0), while text
    // that starts with anything else is read as a colour.
    const bool isNumber = node.asString().find_first_of("-.0123456789") == 0;
    return isNumber ? Vec4(node.asFloat(), 0, 0, 0) : node.asColor().toVec4();
}

/// A name, or `{tile: name}` for a texture that repeats and so is also seen from afar.
Ptr<Texture> readTexture(const ContentNode& node) {
    if (!node.isMap()) {
        return namedAsset<Texture>(node);
    }
    Ptr<Texture> texture = namedAsset<Texture>(node.at("tile"));
    // This changes the texture asset itself, not just this material's use of it, so whoever holds
    // the same texture sees it repeat too.
    texture->wrap = TextureWrap::Repeat;
    texture->mipmaps = true;
    return texture;
}

// Keys that are left out keep what `state` already holds, so it must come filled with the shader's
// or the extended material's state.
void readRenderState(const ContentNode& node, RenderState& state) {
    FieldReader reader;
    if (node["blend"]) {
        reader.read(node["blend"], slotOf(state.blend));
    }
    if (node["cull"]) {
        reader.read(node["cull"], slotOf(state.cull));
    }
    state.queue = node["queue"].intOr(state.queue);
    state.depthTest = node["depthTest"].boolOr(state.depthTest);
    state.depthWrite = node["depthWrite"].boolOr(state.depthWrite);
}

Ptr<Material> readMaterial(const ContentNode& node) {
    node.allowKeys({"extends", "shader", "properties", "textures", "keywords", "queue", "blend", "cull", "depthTest",
                    "depthWrite"});
    // Checked here so that the error is reported at the node, before `Material::create` can throw
    // its own. With `extends` the shader comes from the base, and a `shader` key is not looked at.
    if (!node["extends"] && !Shader::find(node.at("shader").asString())) {
        node["shader"].fail("there is no shader '" + node["shader"].asString() + "'");
    }
    // The node's entries are laid over a clone, so the extended material itself stays as it is.
    Ptr<Material> material = node["extends"] ? namedAsset<Material>(node["extends"])->clone("")
                                             : Material::create(node["shader"].asString());
    for (const ContentNode& property : node["properties"].members()) {
        material->setVector(property.key(), readShaderValue(property));
    }
    for (const ContentNode& texture : node["textures"].members()) {
        material->setTexture(texture.key(), readTexture(texture));
    }
    for (const ContentNode& keyword : node["keywords"].items()) {
        material->enableKeyword(keyword.asString());
    }
    readRenderState(node, material->state);
    return material;
}

LayerMask readLayerMask(const ContentNode& node) {
    int mask = 0;
    FieldReader().read(node.isMap() ? node.at("except") : node, slotOf(mask));
    // The complement has every bit that the list lacks: a list that reads as 6 gives ~6, all bits
    // but 1 and 2.
    return node.isMap() ? ~mask : mask;
}

List<Ptr<Mesh>> meshesOf(const AssetFile& file) {
    List<Ptr<Mesh>> meshes;
    const Ptr<Model> model = Assets::load<Model>(file.name());
    for (const ModelNode& node : model->nodes) {
        // Several nodes may share a mesh; it is listed once, in the place of the first node that
        // uses it.
        if (node.mesh && !meshes.contains(node.mesh)) {
            meshes.push_back(node.mesh);
        }
    }
    return meshes;
}

void addLoaders() {
    Assets::addLoader<Texture>({"png", "svg"},
                               [](const AssetFile& file) { return make<Texture>(Bitmap::decode(file.bytes())); });
    Assets::addLoader<Shader>({"shader"}, [](const AssetFile& file) {
        const std::string_view folder = Shader::kFolder;
        return make<Shader>(file.name().substr(file.name().starts_with(folder) ? folder.size() : 0), file.bytes());
    });
    Assets::addLoader<Material>({"mat.yaml"}, [](const AssetFile& file) {
        Ptr<Material> material = readMaterial(file.yaml());
        // Replaces the name that came from the shader or the extended material. Without a slash
        // `rfind` gives npos, and npos + 1 wraps to 0, so the whole name stays.
        material->setName(file.name().substr(file.name().rfind('/') + 1));
        return material;
    });
    Assets::addLoader<ShaderVariantCollection>(
        {"shaders.yaml"}, [](const AssetFile& file) { return make<ShaderVariantCollection>(file.yaml()); });
    Assets::addLoader<Model>({"glb", "gltf"}, [](const AssetFile& file) { return Model::read(file.bytes()); });
    Assets::addLoader<Mesh>({"glb", "gltf"}, meshesOf);
}

void addContentForms() {
    addValueReader<LayerMask>(readLayerMask);
    addValueReader<Ptr<Material>>([](const ContentNode& node) {
        // Null gives no material, a map makes a new one on each read, and a name refers to the
        // asset.
        return node.isNull() ? nullptr : node.isMap() ? readMaterial(node) : namedAsset<Material>(node);
    });
    Templates::addShorthands({"model"}, [](SceneObject& object, const ContentNode& node) {
        if (node["model"]) {
            namedAsset<Model>(node["model"])->instantiateUnder(object);
        }
    });
}

} // namespace

void installRender() {
    ComponentClasses::add<Camera, CameraShaker, Light, SceneLighting, MeshRenderer, SkinnedMeshRenderer, BoxCollider,
                          SphereCollider, MeshCollider>();
    addLoaders();
    addContentForms();
    FrameLoop::add(FramePhase::Render, Graphics::renderFrame);
    FrameLoop::atShutdown([] {
        Shader::globals().clear();
        RenderSettings::current() = {};
    });
}

} // namespace tw
