#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/data/model/IGameModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class GameStatistics;
class IClientWithUI;
class IGOHeroFactory;
class IHeroesLibrary;
class IJsonToDictionary;
class ISchedulerTask;
class ISimpleDiskStorage;
class IWritableStorage;
struct GOPlayerQuest;
struct PlayerHeroes;

/// Keeps the player document current. Every server event passes through exactly one of its message handlers, and
/// each of them merges the event's diff once. The cost of an update follows the size of the diff, not the document's.
class GameModel final : public ServerModel, public IGameModel {
public:
    static constexpr char LogTag[] = "GameModel";

    GameModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IJsonToDictionary> jsonToDictionary,
              Ptr<IClientWithUI> clientWithUI, const Ptr<ISmartFactory<IEventDispatcher>>& dispatcherFactory,
              Ptr<IWritableStorage> storage, Ptr<ISimpleDiskStorage> simpleStorage,
              Ptr<ISmartFactory<IMissionModel>> missionModelFactory, Ptr<IEventDispatcher> eventDispatcher,
              Ptr<IGOHeroFactory> goHeroFactory, Ptr<IHeroesLibrary> heroesLibrary);

    /// Also ends the server connections.
    void Dispose() override;

    Ptr<GOPlayer> player() const override { return _player; }
    Json playerRaw() const override { return _playerRaw; }
    Ptr<IEventDispatcher> onDataChanged() const override { return _onDataChanged; }
    Ptr<GameSettingsServer> gameSettings() const override { return _gameSettings; }
    Ptr<LevelsSettings> levelsSettings() override;
    Ptr<ISimpleLibrary<PvPShipsTemplate>> pvpShipsLibrary() const override;

    void startTheGame(const std::optional<std::string>& stateName) override;
    void resynchronise(const std::string& reason) override;
    void restart() override;
    void loadGameData() override;
    void setBundlePart(const std::string& bundlePart, Action<> onDone, Action<const std::string&> onError) override;
    Action<const ServerAnswer&> preprocessUserAnswer(Action<const std::string&, const Json&> target,
                                                     Action<const std::string&> onServerError) override;

    using IGameModel::remoteLoad;
    void localSave(const Ptr<Object>& toSave, const std::string& fileName) override;
    void remoteSave(const std::string& key, const Ptr<Object>& data) override;
    void remoteSave(const std::string& key, const std::string& data) override;
    std::optional<std::string> remoteLoad(const std::string& key) const override;

    const StringMap<Ptr<GOMission>>& activeMissions() const override;
    void startMission(const std::string& missionId, const std::optional<std::string>& episodeId, Action<> onDone,
                      Action<const std::string&> onError) override;
    Ptr<IMissionModel> getMissionModel(const std::string& missionId) const override;
    List<Ptr<IMissionModel>> getSubmissionModels(const std::string& missionId) const override;

    void updatePlayerTeam(const List<std::string>& team) override;
    void heroesMerge(const std::string& receiver, const List<std::string>& heroes) override;
    void heroConsume(const std::string& receiver, const std::string& itemName, int itemNumber) override;
    void questNodeComplete(const std::string& questId, const std::string& nodeId, bool blockInput) override;
    bool getGlobalFlag(GlobalFlags flag) const override;

private:
    using Missions = StringMap<Ptr<GOMission>>;

    // Routing (GameModel.cpp)
    void declareHandlers();
    void onAuthenticationDone();
    void subscriptionsUpdate(const Json& message);
    void teamChangeHandler(const Json& message);
    void encounterCompletionMessageHandler(const Json& message);
    void missionActionHandler(const Json& message);
    void battleStaminaChange(const Json& message);
    void restoreStaminaChange(const Json& message);
    void counterChangeHandler();
    void flagsChangeHandler(const Json& flags);
    void ratingChanges(const std::string& eventName, const Json& ratingDiff);

    // A run of the game (GameModelSession.cpp)
    void gameStartMessageHandler(const Json& message);
    void startTracking();
    void stopTracking();

    // The update of the document (GameModelUpdate.cpp)
    void updateUsers(const Json& message);
    void updateUser(const Json& user);
    /// False when a part was refused or passed over.
    bool mergeUser(const Json& user);
    Json withoutDebts(const Json& part);
    bool rebuildHeroes(const List<std::string>& ids);
    void dropHero(const std::string& id);
    void reportRecovery(int before, int after);
    int recoveringHeroes();
    void reportMissions(const Missions& before);
    void reportRemovedShips(const List<std::string>& before);

    // Taking the whole document again after a refusal (GameModelUpdate.cpp)
    void noteRefusal();
    void takeDocumentAgain();
    void endDocumentPause();
    void replaceDocument(const Json& message);
    void forgetDocumentTaking();

    // Quests (GameModelQuests.cpp)
    void executeAllQuests();
    void questActivate(const Json& message);
    void questComplete(const Json& message);
    void questCancel(const Json& message);
    void syncQuests(const Json& message);
    void checkExecuteQuests(const StringMap<Ptr<GOPlayerQuest>>& quests, bool sendStat);
    void completeQuests(const Json& questIds);

    // Saves (GameModelSaves.cpp)
    bool localLoadInto(Object& record, const std::string& fileName) override;
    bool remoteLoadInto(Object& record, const std::string& key) override;

    Ptr<IJsonToDictionary> _jsonToDictionary;
    Ptr<IClientWithUI> _clientWithUI;
    Ptr<IEventDispatcher> _onDataChanged;
    Ptr<IWritableStorage> _storage;
    Ptr<ISimpleDiskStorage> _simpleStorage;
    Ptr<ISmartFactory<IMissionModel>> _missionModelFactory;
    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<IGOHeroFactory> _goHeroFactory;
    Ptr<IHeroesLibrary> _heroesLibrary;
    Ptr<GameStatistics> _statistics;

    Ptr<GOPlayer> _player = make<GOPlayer>();
    Json _playerRaw = Json::object();
    StringMap<Ptr<IMissionModel>> _activeMissionModels;
    /// How many heroes of `_recoveringOf` are recovering, as the updates have left them: an update counts again only
    /// the heroes that its diff names, so that its cost does not grow with the roster.
    int _recovering = 0;
    Ptr<PlayerHeroes> _recoveringOf;
    Ptr<GameSettingsServer> _gameSettings;
    Ptr<LevelsSettings> _levelsSettings;

    /// A "game_start" that takes the document alone is out.
    bool _takingDocument = false;
    /// The document comes whole, so what it refuses would only come again.
    bool _mergingWholeDocument = false;
    /// A refusal came while the document was being taken, or too soon after.
    bool _documentWanted = false;
    Ptr<ISchedulerTask> _documentPause;
};

} // namespace tw
