/*
 * Finds assets by type and name, runs the loader that was added for a file's extension, and leaves
 * the result with the file's bundle. The state is two lists, the loaders and the searched bundles,
 * and the order of both decides which file wins. A lookup by name goes through `loadFile` to
 * `loadExactly`, which pairs a file with a loader, and from there to the bundle's `load`. `open`
 * has to come before such lookups, since `package` throws while there is no bundle, and `close`
 * empties both lists.
 */
#include "engine/assets/Assets.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ContentNode.h"
#include "engine/assets/SceneTemplate.h"
#include "engine/scene/Component.h"

namespace tw::Assets {

namespace {

// Ties one extension to one asset type. An extension may appear several times with different
// types, so a lookup has to match both.
struct FileKind {
    const std::type_info* type;
    std::string extension;
    Loader loader;
};

// In the order of adding. `loadExactly` walks it from the front and `check` from the back, so
// reordering changes both which file wins and how files are checked.
List<FileKind> fileKinds;
/// The package comes first.
List<Ptr<AssetBundle>> bundles;

// An `only` bundle is taken as it is, whether or not it is mounted.
List<const AssetBundle*> searched(const AssetBundle* only) {
    if (only) {
        return {only};
    }
    return bundles.map([](const Ptr<AssetBundle>& bundle) -> const AssetBundle* { return bundle.get(); });
}

// Stands around every loader that `addLoader` takes, so loaders need neither name their assets nor
// put the file into their errors.
Objects loadNamed(const AssetFile& file, const Loader& loader) {
    Objects objects;
    try {
        objects = loader(file);
    } catch (const std::exception& failure) {
        const std::string message = failure.what();
        // With the location "a.svg", the message "bad path" becomes "a.svg: bad path", while
        // "a.svg:3: bad path" already starts with it and stays as it is.
        throw Error(message.starts_with(file.location()) ? message : file.location() + ": " + message);
    }
    // A loader may return an empty pointer. It is dropped here, because callers use the objects
    // without testing them.
    std::erase(objects, Ptr<Object>());
    for (const Ptr<Object>& object : objects) {
        // Names that the loader gave are kept, since `findObject` compares them with the part
        // after '#'.
        if (const Ptr<Asset> asset = object.as<Asset>(); asset && asset->name().empty()) {
            asset->setName(file.baseName());
        }
    }
    return objects;
}

const Objects& loadAs(const AssetFile& file, const FileKind& kind) {
    return file.bundle().load(file, *kind.type, kind.loader);
}

// Bundles are the outer loop, so mount order outranks extension order: if the first bundle has
// only the later extension and the second has the earlier one, the first bundle's file is still
// taken.
const Objects* loadExactly(const std::type_info& type, std::string_view name, const AssetBundle* only) {
    for (const AssetBundle* bundle : searched(only)) {
        for (const FileKind& kind : fileKinds) {
            if (const AssetFile* file = *kind.type == type ? bundle->findFile(name, kind.extension) : nullptr) {
                return &loadAs(*file, kind);
            }
        }
    }
    return nullptr;
}

// The name is tried whole before an extension is cut off, so a file with a dot in its own name can
// still be found.
const Objects* loadFile(const std::type_info& type, std::string_view name, const AssetBundle* only) {
    if (const Objects* objects = loadExactly(type, name, only)) {
        return objects;
    }
    // Serves only to split the name; no such file need exist. "GUI/Icons/gold.svg" is tried again
    // as "GUI/Icons/gold", and the file then found may have another extension.
    const AssetFile parts(package(), std::string(name));
    return parts.extension().empty() ? nullptr : loadExactly(type, parts.name(), only);
}

// Unlike a named file, a folder is gathered from all searched bundles, so files of one name in two
// bundles both contribute.
Objects loadFolder(const std::type_info& type, std::string_view folder, const AssetBundle* only) {
    Objects objects;
    for (const AssetBundle* bundle : searched(only)) {
        for (const AssetFile* file : bundle->filesUnder(folder)) {
            const FileKind kind =
                fileKinds.find([&](const FileKind& k) { return *k.type == type && k.extension == file->extension(); });
            if (kind.type) {
                const Objects& loaded = loadAs(*file, kind);
                objects.insert(objects.end(), loaded.begin(), loaded.end());
            }
        }
    }
    return objects;
}

// Looks into templates and bare scene objects; any other asset passes. The first component that
// throws ends the check, and its object's path is added to the message.
void checkComponents(const AssetFile& file, const Ptr<Object>& loaded) {
    const Ptr<SceneTemplate> scene = loaded.as<SceneTemplate>();
    const Ptr<SceneObject> root = scene ? scene->content : loaded.as<SceneObject>();
    if (!root) {
        return;
    }
    for (const Ref<Component>& component : root->getComponentsInChildren<Component>(true)) {
        try {
            component->checkContent();
        } catch (const std::exception& failure) {
            throw Error(format("{0}: {1}: {2}", file.location(), component->object()->path(), failure.what()));
        }
    }
}

// Of several loaders for one extension, the last added is the most demanding. The earlier ones need not fit: a sheet
// of sprites is no texture.
void check(const AssetFile& file) {
    const auto kind = std::find_if(fileKinds.rbegin(), fileKinds.rend(),
                                   [&](const FileKind& k) { return k.extension == file.extension(); });
    if (kind != fileKinds.rend()) {
        for (const Ptr<Object>& loaded : loadAs(file, *kind)) {
            checkComponents(file, loaded);
        }
    } else if (file.path().ends_with(".yaml")) {
        // No loader takes this file, but parsing it still brings out errors in its YAML.
        file.yaml();
    }
}

} // namespace

// Keeping the address of `type` is fine for a `typeid` result, which lives as long as the program.
// Lookups compare the type infos themselves, as one type may have several addresses.
void addLoader(const std::type_info& type, std::vector<std::string> extensions, Loader loader) {
    for (std::string& extension : extensions) {
        fileKinds.push_back(
            {&type, std::move(extension), [loader](const AssetFile& file) { return loadNamed(file, loader); }});
    }
}

bool canLoad(const std::type_info& type) {
    return fileKinds.any([&](const FileKind& kind) { return *kind.type == type; });
}

Ptr<Object> findObject(const std::type_info& type, std::string_view name, const AssetBundle* only) {
    // For "Crew/rig#Walk" the mark is 8, which gives the file "Crew/rig" and the asset "Walk".
    // Without a mark the whole text is the file and its first object is returned.
    const std::size_t mark = name.find('#');
    const Objects* objects = loadFile(type, name.substr(0, mark), only);
    if (!objects) {
        return nullptr;
    }
    for (const Ptr<Object>& object : *objects) {
        const Ptr<Asset> asset = object.as<Asset>();
        if (mark == std::string_view::npos || (asset && text::equalsIgnoreCase(asset->name(), name.substr(mark + 1)))) {
            return object;
        }
    }
    return nullptr;
}

Ptr<Object> loadObject(const std::type_info& type, std::string_view name) {
    const Ptr<Object> object = findObject(type, name);
    if (!object) {
        const std::string kind = type == typeid(SceneObject) ? "template" : text::replace(typeName(type), "tw::", "");
        throw Error(format("there is no {0} '{1}'", kind, name));
    }
    return object;
}

// The folder is tried only when no file matches. A file that loads to no objects gives an empty
// result.
Objects findObjects(const std::type_info& type, std::string_view name, const AssetBundle* only) {
    const Objects* objects = loadFile(type, name, only);
    return objects ? *objects : loadFolder(type, name, only);
}

// No type is involved, so a file without a loader is found too, but the extension has to be right.
const AssetFile* findFile(std::string_view path) {
    const AssetFile parts(package(), std::string(path));
    for (const Ptr<AssetBundle>& bundle : bundles) {
        if (const AssetFile* file = bundle->findFile(parts.name(), parts.extension())) {
            return file;
        }
    }
    return nullptr;
}

const AssetBundle& package() {
    if (bundles.empty()) {
        throw Error("Assets need a running engine");
    }
    return *bundles.front();
}

// Mounting a bundle again changes nothing, not even its place in the order.
void mount(Ptr<AssetBundle> bundle) {
    if (!bundles.contains(bundle)) {
        bundles.push_back(std::move(bundle));
    }
}

void unmount(const AssetBundle& bundle) {
    bundles.remove(&bundle);
}

void unloadUnused() {
    // `countIf` asks each bundle in every pass, and passes go on until one frees nothing, because
    // an asset let go in one bundle may have been the last to hold one in another.
    while (bundles.countIf([](const Ptr<AssetBundle>& bundle) { return bundle->unloadUnused(); }) > 0) {
    }
}

std::vector<std::string> checkAll() {
    std::vector<std::string> faults;
    for (const Ptr<AssetBundle>& bundle : bundles) {
        for (const AssetFile* file : bundle->files()) {
            try {
                check(*file);
            } catch (const std::exception& failure) {
                faults.emplace_back(failure.what());
            }
        }
    }
    return faults;
}

// Replaces the whole list, which puts the package in front and drops bundles mounted before.
void open(Ptr<AssetBundle> package) {
    bundles = {std::move(package)};
}

void close() {
    bundles.clear();
    fileKinds.clear();
}

} // namespace tw::Assets
