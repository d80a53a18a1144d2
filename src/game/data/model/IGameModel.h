#pragma once

#include "base/Event.h"
#include "base/Json.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GlobalFlags.h"
#include "game/server/models/IServerModel.h"

#include <array>

namespace tw {

class IEventDispatcher;
class IMissionModel;
class LevelsSettings;
struct GameSettingsServer;
struct GOMission;
struct PvPShipsTemplate;
struct RecompenseHelper;
struct ServerAnswer;
template <class T>
class ISimpleLibrary;

/// The parameter of the bus event `RatingChanges`: the rating before and after.
using RatingChange = std::array<int, 2>;

/// The one owner of the player document. It merges the diff of every server event, announces what changed, and
/// carries the requests and saves that belong to no single feature.
class IGameModel : public virtual IServerModel {
public:
    /// The server-side save that holds the id of the player's current mission.
    static constexpr char CurrentMissionKey[] = "currentMission";

    /// Both take the whole server event; the second comes once its diff is merged.
    Event<const Json&> onBeforeStateChanged;
    Event<const Json&> onAfterStateChanged;

    Event<const Ptr<GOMission>&> onMissionStarted;
    Event<const Ptr<GOMission>&> onMissionEnded;
    Event<const Ptr<RecompenseHelper>&> onMissionActionRecompense;
    Event<const Ptr<RecompenseHelper>&> onEncounterCompleted;
    Event<> onTeamUpdate;

    /// (quest id, node id, which actions): the server wants the client to run a node's actions.
    Event<const std::string&, const std::string&, const std::string&> onExecuteQuest;

    /// Takes the id of a PvP ship that has left the document.
    Event<const std::string&> onPvPShipRemove;

    virtual Ptr<GOPlayer> player() const = 0;
    virtual Json playerRaw() const = 0;

    /// Queues one event without a parameter for each path of a diff: "user.wealth", "user.wealth.gold".
    virtual Ptr<IEventDispatcher> onDataChanged() const = 0;

    virtual Ptr<LevelsSettings> levelsSettings() = 0;

    /// Empty until `loadGameData` has read them.
    virtual Ptr<GameSettingsServer> gameSettings() const = 0;

    virtual Ptr<ISimpleLibrary<PvPShipsTemplate>> pvpShipsLibrary() const = 0;

    /// Asks the server for the whole document. Every completed login does this by itself.
    virtual void startTheGame(const std::optional<std::string>& stateName = {}) = 0;

    /// What the document holds is no longer known to be what the server holds: it is taken again, quietly and at
    /// most once a minute, and merged as the difference.
    virtual void resynchronise(const std::string& reason) = 0;

    /// Forgets the document, and all that hangs on it, for a new run of the game.
    virtual void restart() = 0;

    virtual void loadGameData() = 0;
    virtual void setBundlePart(const std::string& bundlePart, Action<> onDone, Action<const std::string&> onError) = 0;

    /// An answer receiver that hands the name and the diff of the answer's first event to `target`.
    virtual Action<const ServerAnswer&> preprocessUserAnswer(Action<const std::string&, const Json&> target,
                                                             Action<const std::string&> onServerError) = 0;

    /// Saves a record on the device, in the folder "localsave".
    virtual void localSave(const Ptr<Object>& toSave, const std::string& fileName) = 0;

    /// Nothing, after a logged error, when the file is missing or damaged.
    template <class T>
    Ptr<T> localLoad(const std::string& fileName) {
        const Ptr<T> record = make<T>();
        return localLoadInto(*record, fileName) ? record : nullptr;
    }

    /// Saves a record or a text on the server. It can be read back at once.
    virtual void remoteSave(const std::string& key, const Ptr<Object>& data) = 0;
    virtual void remoteSave(const std::string& key, const std::string& data) = 0;
    virtual std::optional<std::string> remoteLoad(const std::string& key) const = 0;

    /// Nothing when the key is missing, or, after a logged error, damaged.
    template <class T>
    Ptr<T> remoteLoad(const std::string& key) {
        const Ptr<T> record = make<T>();
        return remoteLoadInto(*record, key) ? record : nullptr;
    }

    virtual const StringMap<Ptr<GOMission>>& activeMissions() const = 0;
    virtual void startMission(const std::string& missionId, const std::optional<std::string>& episodeId,
                              Action<> onDone, Action<const std::string&> onError) = 0;

    /// Nothing for a mission that is not active.
    virtual Ptr<IMissionModel> getMissionModel(const std::string& missionId) const = 0;
    virtual List<Ptr<IMissionModel>> getSubmissionModels(const std::string& missionId) const = 0;

    virtual void updatePlayerTeam(const List<std::string>& team) = 0;
    virtual void heroesMerge(const std::string& receiver, const List<std::string>& heroes) = 0;
    virtual void heroConsume(const std::string& receiver, const std::string& itemName, int itemNumber) = 0;

    /// Tells the server that a node's client actions are done.
    virtual void questNodeComplete(const std::string& questId, const std::string& nodeId, bool blockInput) = 0;
    virtual bool getGlobalFlag(GlobalFlags flag) const = 0;

protected:
    virtual bool localLoadInto(Object& record, const std::string& fileName) = 0;
    virtual bool remoteLoadInto(Object& record, const std::string& key) = 0;
};

} // namespace tw
