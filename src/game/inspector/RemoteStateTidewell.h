#pragma once

#include "game/inspector/RemoteState.h"

namespace tw {

class IApplicationBehaviour;
class IAssetsCatalogue;
class IPlayerState;
class IResourceManager;
class IWritableStorage;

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
