#pragma once

#include "base/Record.h"
#include "game/inspector/RemoteState.h"

namespace tw {

class IApplicationBehaviour;
class IAssetsCatalogue;
class IPlayerState;
class IResourceManager;
class IWritableStorage;

/// One node of the scene graph, as "getGameObjects" lists it.
struct TransformTreeItem : Record {
    std::string id;
    /// "id#" for a root.
    std::string parent;
    std::string text;

    TW_RECORD(TransformTreeItem);
};

/// The inspector's commands: storage sizes and cleaning, dumps of the player document and the asset catalogues, lists
/// of scene objects and of components of a kind, loading and unloading the game's own scenes, freeing assets and
/// emulating a return from the background.
class RemoteStateTidewell final : public RemoteState {
public:
    RemoteStateTidewell(Ptr<ITimer> timer, Ptr<IScheduler> scheduler, Ptr<IPlatformStuff> platform, Ptr<ILog> log,
                        Ptr<IJsonToDictionary> jsonParser, Ptr<ISmartFactory<INetworkClient>> clientFactory,
                        Ptr<IResourceManager> resourceManager, Ptr<IPlayerState> playerState,
                        Ptr<IAssetsCatalogue> assetsCatalogue, Ptr<IWritableStorage> storage,
                        Ptr<IApplicationBehaviour> application);

    /// What a developer may load: a scene that the content holds, named plainly.
    static bool isKnownScene(const std::string& name);
    /// A class that content may name, by its full name; none for an unknown one.
    static const ClassType* typeByName(const std::string& typeName);

private:
    void onUpdateStorage(const Json& request);
    void onCleanStorage(const Json& request);
    void onGetRemoteObject(const Json& request);
    void onEmulateResume(const Json& request);
    void onLoadScene(const Json& request);
    void onUnloadScene(const Json& request);
    void onUnloadUnusedAssets(const Json& request);
    void onGcCollect(const Json& request);
    void onGetGameObjects(const Json& request);
    void onGetObjectsOfType(const Json& request);
    Json storageState();
    /// The scene named by the request, when it is one the content holds; else an error reply has gone out.
    std::optional<std::string> knownScene(const Json& request);

    Ptr<IResourceManager> _resourceManager;
    Ptr<IPlayerState> _playerState;
    Ptr<IAssetsCatalogue> _assetsCatalogue;
    Ptr<IWritableStorage> _storage;
    Ptr<IApplicationBehaviour> _application;
    std::optional<List<std::string>> _lastObjectNames;
};

} // namespace tw
