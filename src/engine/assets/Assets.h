#pragma once

#include "base/List.h"
#include "engine/assets/Asset.h"

#include <functional>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace tw {

class AssetBundle;
class ContentNode;

/// One file of the package or of a bundle, as a loader sees it.
class AssetFile {
public:
    AssetFile(const AssetBundle& bundle, std::string path);

    /// "GUI/Icons/gold.svg", "GUI/Icons/gold" and "svg". A YAML file's extension includes its kind: "scene.yaml".
    const std::string& path() const { return _path; }
    const std::string& name() const { return _name; }
    const std::string& extension() const { return _extension; }
    /// "gold".
    std::string baseName() const;
    const AssetBundle& bundle() const { return *_bundle; }
    /// Where to find the file, for error messages.
    std::string location() const;

    std::string bytes() const;
    ContentNode yaml() const;

private:
    const AssetBundle* _bundle;
    std::string _path;
    std::string _name;
    std::string _extension;
};

/// Finds assets by type and name in the package and then in the mounted bundles, loads them on first use and shares
/// them after. A name is a path without extension ("GUI/Icons/gold") in any case; an extension on it is ignored.
/// "Crew/rig#Walk" names one of the several assets of a file. A file that cannot be read as its type throws.
namespace Assets {

using Objects = std::vector<Ptr<Object>>;
using Loader = std::function<Objects(const AssetFile&)>;

// The untyped forms behind the templates below. `only` keeps the search to one bundle.
void addLoader(const std::type_info& type, std::vector<std::string> extensions, Loader loader);
Ptr<Object> findObject(const std::type_info& type, std::string_view name, const AssetBundle* only = nullptr);
Ptr<Object> loadObject(const std::type_info& type, std::string_view name);
Objects findObjects(const std::type_info& type, std::string_view name, const AssetBundle* only = nullptr);
bool canLoad(const std::type_info& type);

/// Empty when there is no such asset. T is the very type that a loader was added for; `SceneObject` gives a template.
template <class T>
Ptr<T> find(std::string_view name, const AssetBundle* only = nullptr) {
    return findObject(typeid(T), name, only).as<T>();
}

/// Throws when there is no such asset.
template <class T>
Ptr<T> load(std::string_view name) {
    return loadObject(typeid(T), name).as<T>();
}

/// All assets of the named file in its order, or else of all files under the named folder in the order of their names.
template <class T>
List<Ptr<T>> findAll(std::string_view name, const AssetBundle* only = nullptr) {
    List<Ptr<T>> result;
    for (const Ptr<Object>& asset : findObjects(typeid(T), name, only))
        result.push_back(asset.as<T>());
    return result;
}

/// The file of that name and extension ("Shaders/Common.shader"), or null. It lasts as long as its bundle.
const AssetFile* findFile(std::string_view path);

/// `load` takes a `const AssetFile&` and returns a `Ptr<T>`, or a collection of them for files that hold several.
/// Among files of one name, the earlier extension wins. Loaders last until the engine stops.
template <class T, class Load>
void addLoader(std::vector<std::string> extensions, Load load) {
    addLoader(typeid(T), std::move(extensions), [load](const AssetFile& file) {
        const auto loaded = load(file);
        if constexpr (requires { loaded.begin(); })
            return Objects(loaded.begin(), loaded.end());
        else
            return Objects{Ptr<Object>(loaded)};
    });
}

/// What ships with the client; pass it as `only` to leave the bundles out.
const AssetBundle& package();
/// Of two bundles that hold one name, the one mounted first wins.
void mount(Ptr<AssetBundle> bundle);
void unmount(const AssetBundle& bundle);
/// Forgets the loaded assets that nobody points to. Templates stay, since they are held by `Ref`.
void unloadUnused();

/// Loads every file of the package and the mounted bundles, and gives one "file:line: message" for each faulty one.
std::vector<std::string> checkAll();

/// For the engine's start and stop.
void open(Ptr<AssetBundle> package);
void close();

} // namespace Assets

} // namespace tw
