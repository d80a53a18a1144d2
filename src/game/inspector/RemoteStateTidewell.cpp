/*
 * Carries out the inspection commands: storage sizes and cleaning, dumps of game data, scene
 * changes and lists of live objects. The constructor registers each handler under its command
 * name, and the base class calls it with the parsed request. Queries answer through `makeReply` or
 * `makeErrorReply` and `put`, whereas the resume, scene and memory commands send nothing on
 * success. The two listing commands share the walk of `forEachObject`, and `_lastObjectNames` is
 * kept from one request to the next.
 */
#include "game/inspector/RemoteStateTidewell.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "base/Type.h"
#include "engine/assets/Assets.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/SceneTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClasses.h"
#include "engine/scene/Scene.h"
#include "game/core/json/JsonMapper.h"
#include "game/core/lifecycle/IApplicationBehaviour.h"
#include "game/core/resources/IResourceManager.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/model/IPlayerState.h"
#include "game/startup/resources/IAssetsCatalogue.h"

#include <algorithm>

namespace tw {

TW_FIELDS(TransformTreeItem, id, parent, text);

namespace {

// Names both the folder in the writable storage and the `storage` value by which `cleanStorage` is
// asked to empty it.
constexpr char kDataFolder[] = "data";
constexpr char kScenesFolder[] = "Scenes/";

Json namesOf(const List<std::string>& names) {
    return Json::arrayOf(names);
}

/// Every object of the loaded scenes, the persistent one first, each before its children.
void forEachObject(const std::function<void(const SceneObject&)>& visit) {
    // Held in a named `std::function` and captured by reference, so that the lambda can call
    // itself for the children.
    std::function<void(const SceneObject&)> walk = [&](const SceneObject& object) {
        visit(object);
        for (const Ptr<SceneObject>& child : object.childList()) {
            walk(*child);
        }
    };
    List<Ref<Scene>> scenes = Scenes::all();
    scenes.insert(scenes.begin(), Scenes::persistent());
    for (const Ref<Scene>& scene : scenes) {
        for (const Ptr<SceneObject>& root : scene->rootList()) {
            walk(*root);
        }
    }
}

std::string nodeId(const SceneObject* object) {
    // An object with instance id 42 becomes `id42`. Null, the parent of a root object, becomes
    // `id#`, so root items need no special field.
    return object ? "id" + std::to_string(object->instanceId()) : std::string("id#");
}

bool isOfType(const Component& component, const ClassType& wanted) {
    // The cast is there because `fields()` is called on a non-const component; only the type is
    // read. A component without one matches nothing, and a derived class counts as its base.
    const ClassType* type = const_cast<Component&>(component).fields().type;
    return type && (type == &wanted || type->derivesFrom(wanted));
}

} // namespace

RemoteStateTidewell::RemoteStateTidewell(Ptr<ITimer> timer, Ptr<IScheduler> scheduler, Ptr<IPlatformStuff> platform,
                                         Ptr<ILog> log, Ptr<IJsonToDictionary> jsonParser,
                                         Ptr<ISmartFactory<INetworkClient>> clientFactory,
                                         Ptr<IResourceManager> resourceManager, Ptr<IPlayerState> playerState,
                                         Ptr<IAssetsCatalogue> assetsCatalogue, Ptr<IWritableStorage> storage,
                                         Ptr<IApplicationBehaviour> application)
    : RemoteState(std::move(timer), std::move(scheduler), std::move(platform), std::move(log), std::move(jsonParser),
                  std::move(clientFactory)),
      _resourceManager(std::move(resourceManager)),
      _playerState(std::move(playerState)),
      _assetsCatalogue(std::move(assetsCatalogue)),
      _storage(std::move(storage)),
      _application(std::move(application)) {
    using Self = RemoteStateTidewell;
    // The name is what a request carries in `cmd`. A new command needs a row here and a handler
    // that takes the request.
    const std::pair<const char*, void (Self::*)(const Json&)> commands[] = {
        {"updateStorage", &Self::onUpdateStorage},
        {"cleanStorage", &Self::onCleanStorage},
        {"getRemoteObject", &Self::onGetRemoteObject},
        {"emulateResume", &Self::onEmulateResume},
        {"loadScene", &Self::onLoadScene},
        {"unloadScene", &Self::onUnloadScene},
        {"unloadUnusedAssets", &Self::onUnloadUnusedAssets},
        {"gcCollect", &Self::onGcCollect},
        {"getGameObjects", &Self::onGetGameObjects},
        {"getObjectsOfType", &Self::onGetObjectsOfType},
    };
    for (const auto& [name, method] : commands) {
        addCommand(name, bindWeak(this, method));
    }
}

Json RemoteStateTidewell::storageState() {
    // Measured anew for every call, so the reply to `cleanStorage` shows the sizes after the
    // cleaning.
    return Json::object({{"state", Json::object({{"data", Json(_storage->directorySize(kDataFolder))},
                                                 {"cache", Json(BundleCache::bytesUsed())}})}});
}

void RemoteStateTidewell::onUpdateStorage(const Json& request) {
    put(makeReply(request, storageState()));
}

void RemoteStateTidewell::onCleanStorage(const Json& request) {
    const Json* storage = request.find("storage");
    if (!storage) {
        put(makeErrorReply(request, "cleanStorage: missing 'storage' parameter!"));
        return;
    }
    const std::string which = storage->asString();
    if (which == kDataFolder) {
        // The folder is made again at once, so that it exists, empty, for whatever is written
        // next.
        _storage->removeDirectory(kDataFolder);
        _storage->createDirectory(kDataFolder);
    } else if (which == "cache") {
        _resourceManager->clearCache();
    }
    // A `storage` value other than `data` or `cache` cleans nothing and is still answered with the
    // sizes.
    put(makeReply(request, storageState()));
}

void RemoteStateTidewell::onGetRemoteObject(const Json& request) {
    const Json* name = request.find("objectName");
    if (!name) {
        put(makeErrorReply(request, "getRemoteObject: missing 'objectName' parameter!"));
        return;
    }
    const std::string objectName = name->stringOr("");
    Json value;
    if (objectName == "bundles") {
        value = namesOf(_resourceManager->getBundleNames());
    } else if (objectName == "user") {
        value = toJson(_playerState->state());
    } else if (objectName == "assets_catalogue") {
        // Made an object before the loop, so that even an empty catalogue is sent as an object.
        value = Json::object();
        for (const auto& [level, bundles] : _assetsCatalogue->catalogue()) {
            value.set(level, namesOf(bundles));
        }
    } else if (objectName == "indexed_assets") {
        value = namesOf(_resourceManager->getAllAssetNames());
    } else {
        put(makeErrorReply(request, "getRemoteObject: object not found!"));
        return;
    }
    put(makeReply(request, Json::object({{"name", objectName}, {"value", value}})));
}

void RemoteStateTidewell::onEmulateResume(const Json&) {
    // Calls the resume step directly, with no pause before it, and sends no reply.
    _application->onResume();
}

bool RemoteStateTidewell::isKnownScene(const std::string& name) {
    // The cast matters because `std::isalnum` is undefined for negative values other than `EOF`,
    // which a plain `char` may hold for bytes above 127.
    const bool plain = !name.empty() && std::ranges::all_of(name, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
    // `Level_2` goes on to the lookup under `Scenes/`, while `a/b` and an empty name stop at
    // `plain` and never reach it.
    return plain && Assets::find<SceneTemplate>(kScenesFolder + name) != nullptr;
}

// Only a scene of our own content is looked up, as the name would otherwise become part of a path; and a name that
// is none is answered, since on the device it would fail unseen.
std::optional<std::string> RemoteStateTidewell::knownScene(const Json& request) {
    const std::string name = request.at("scene").asString();
    if (!isKnownScene(name)) {
        put(makeErrorReply(request, "Unknown scene: " + name));
        return std::nullopt;
    }
    return name;
}

void RemoteStateTidewell::onLoadScene(const Json& request) {
    // Checked before anything is unloaded, so an unknown name leaves the running scenes as they
    // are.
    const std::optional<std::string> name = knownScene(request);
    if (!name) {
        return;
    }
    for (const Ref<Scene>& scene : Scenes::all()) {
        Scenes::unload(scene->name());
    }
    Scenes::load(*name);
}

void RemoteStateTidewell::onUnloadScene(const Json& request) {
    if (const std::optional<std::string> name = knownScene(request)) {
        Scenes::unload(*name);
    }
}

void RemoteStateTidewell::onUnloadUnusedAssets(const Json&) {
    Assets::unloadUnused();
}

// Memory is counted, not collected: there is nothing to collect.
void RemoteStateTidewell::onGcCollect(const Json&) {}

void RemoteStateTidewell::onGetGameObjects(const Json& request) {
    List<Ptr<TransformTreeItem>> items;
    forEachObject([&](const SceneObject& object) {
        // The tree is sent flat: each item points to its parent by id, and the walk puts a parent
        // ahead of its children. The name alone would not do as a link, because objects can share
        // one.
        const auto item = make<TransformTreeItem>();
        item->id = nodeId(&object);
        item->parent = nodeId(object.parentPointer());
        item->text = object.name();
        items.push_back(item);
    });
    put(makeReply(request, Json::object({{"items", toJson(items)}})));
}

const ClassType* RemoteStateTidewell::typeByName(const std::string& typeName) {
    return ComponentClasses::find(typeName);
}

void RemoteStateTidewell::onGetObjectsOfType(const Json& request) {
    const Json* typeName = request.find("type");
    if (!typeName) {
        put(makeErrorReply(request, "Missing parameter: type"));
        return;
    }
    const std::string name = typeName->asString();
    const ClassType* type = typeByName(name);
    if (!type) {
        put(makeErrorReply(request, "Unknown type: " + name));
        return;
    }
    List<std::string> names;
    forEachObject([&](const SceneObject& object) {
        for (const Ptr<Component>& component : object.componentList()) {
            if (isOfType(*component, *type)) {
                // Added once for each matching component, so an object with two of them is listed
                // twice.
                names.push_back(object.name());
            }
        }
    });
    Json reply = makeReply(request, Json::object({{"items", namesOf(names)}}));
    // The first successful request has nothing to compare with and sends no `diff`. Later ones do:
    // with A and B before and B and C now, it holds `+C` and `-A`, the additions first.
    if (_lastObjectNames) {
        List<std::string> diff;
        for (const std::string& item : names) {
            if (!_lastObjectNames->contains(item)) {
                diff.push_back("+" + item);
            }
        }
        for (const std::string& item : *_lastObjectNames) {
            if (!names.contains(item)) {
                diff.push_back("-" + item);
            }
        }
        reply.set("diff", namesOf(diff));
    }
    // Replaced only after the comparison; a request that failed above has returned earlier and
    // leaves the old list in place.
    _lastObjectNames = names;
    put(reply);
}

} // namespace tw
