/*
 * Wires the asset system together at start-up. It opens the packaged content, registers how files
 * become assets and how YAML nodes become field values, and gives scenes their source. The package
 * is opened before layer names are read from it, and the shutdown handler drops template state
 * before the assets close. Each kind of content is looked for in two folders, one written by hand
 * and one generated.
 */
#include "engine/assets/Install.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/SceneTemplate.h"
#include "engine/assets/Templates.h"
#include "engine/device/Device.h"
#include "engine/math/Geometry.h"
#include "engine/math/Rect.h"
#include "engine/scene/ComponentClasses.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneInternals.h"
#include "engine/scene/Transform.h"

#include <filesystem>
#include <set>

namespace tw {

namespace {

/// What was written by hand, then what the tools made.
std::vector<std::string> contentFolders(const std::string& subfolder) {
    const std::string root = Device::programFolder() + "/../";
    return {root + "content/" + subfolder, root + "generated/" + subfolder};
}

Ptr<SceneTemplate> loadScene(const AssetFile& file) {
    const auto scene = make<SceneTemplate>();
    scene->content = Templates::build(file.yaml(), file.baseName());
    // One component is allowed, because every built object carries its transform.
    if (scene->content->componentList().size() > 1) {
        throw Error("a scene has no components of its own; put them on one of its children");
    }
    return scene;
}

void addLoaders() {
    Assets::addLoader<TextAsset>({"txt", "json", "csv", "bytes", "pem"},
                                 [](const AssetFile& file) { return make<TextAsset>(file.bytes()); });
    Assets::addLoader<SceneObject>(
        {"yaml"}, [](const AssetFile& file) { return Templates::build(file.yaml(), file.baseName()); });
    Assets::addLoader<SceneTemplate>({"scene.yaml"}, &loadScene);
    Scenes::internal::setSource(
        [](const std::string& name) { return Assets::load<SceneTemplate>("Scenes/" + name)->content; });
}

void addValueReaders() {
    addValueReader<Vec2>(std::mem_fn(&ContentNode::asVec2));
    addValueReader<Vec3>(std::mem_fn(&ContentNode::asVec3));
    addValueReader<Vec4>(std::mem_fn(&ContentNode::asVec4));
    addValueReader<Color>(std::mem_fn(&ContentNode::asColor));
    // Rotations are written as three Euler angles, not as four quaternion numbers.
    addValueReader<Quat>([](const ContentNode& node) { return Quat::euler(node.asVec3()); });
    addValueReader<Rect>([](const ContentNode& node) {
        const Vec4 numbers = node.asVec4();
        return Rect(numbers.x, numbers.y, numbers.z, numbers.w);
    });
    addValueReader<Bounds>([](const ContentNode& node) {
        // A missing `center` leaves the default vector, while `size` is read as a required key.
        node.allowKeys({"center", "size"});
        return Bounds{node["center"] ? node["center"].asVec3() : Vec3(), node.at("size").asVec3()};
    });
}

// In this map the key is the new name and the value is the layer it goes to. Without the file the
// layers keep the names they have.
void nameLayers() {
    if (const AssetFile* file = Assets::findFile("Settings/Layers.names.yaml")) {
        const ContentNode names = file->yaml();
        for (const ContentNode& layer : names.members()) {
            Layers::setName(FieldReader::readLayer(layer), layer.key());
        }
    }
}

} // namespace

void installAssets() {
    FrameLoop::atShutdown([] {
        Templates::reset();
        Assets::close();
    });
    Assets::open(AssetBundle::openFolders(contentFolders("packaged")));
    ComponentClasses::add<Transform>();
    addLoaders();
    addValueReaders();
    nameLayers();
}

// The set merges both folders: a bundle found under content and under generated is mounted once,
// with its two folders together. It also makes the mount order follow the names instead of the
// file system.
void mountContentBundles() {
    std::set<std::string> names;
    for (const std::string& folder : contentFolders("bundles")) {
        // With an error code, a folder that is missing gives an empty range instead of an
        // exception.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
            names.insert(entry.path().filename());
        }
    }
    for (const std::string& name : names) {
        Assets::mount(AssetBundle::openFolders(contentFolders("bundles/" + name)));
    }
}

} // namespace tw
