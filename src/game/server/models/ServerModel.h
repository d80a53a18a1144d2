// The base of the models that follow the servers. It sees every event from its construction until `Dispose`, and says
// in its constructor which ones it wants:
//
//     class ClanModel : public ServerModel, public IClanModel { ... };
//
//     ClanModel::ClanModel(Ptr<ILog> log, Ptr<IServer> server) : ServerModel(log, server, true) {
//         handleMessage<&ClanModel::clanCreate>("clan_create");     // gets the whole event
//         handleUserState<&ClanModel::clanUpdate>("clan.info");     // gets the diff at that path
//     }
//
// A handler takes a `const Json&` or nothing. One event passes through `onBeforeStateChanged`, the handler of its name
// (else the one for "default"), `onAfterStateChanged`, the user-state handlers and the trackers. Models see it in the
// order of their construction, so one that reads the player document must be built after the game model.
// An exception is reported and ends that event for this model only.
#pragma once

#include "base/MemberName.h"
#include "game/server/IServer.h"
#include "game/server/models/IServerModel.h"
#include "game/server/models/ServerMessageRouter.h"

#include <set>

namespace tw {

class ServerModel : public virtual IServerModel {
public:
    /// Takes the event's name and the diff at the tracked path, or nothing.
    using Tracker = Listener<const std::string&, const Json&>;

    Event<const Json&> onBeforeStateChanged;
    Event<const Json&> onAfterStateChanged;

    /// Follows a dotted path under every spelling of its keys ("clan", "+clan", "=clan"), so one event may call the
    /// handler several times. Only objects are passed. `beforeHandler` runs before any model has seen the packet.
    void stateChangeTrack(const std::string& path, Tracker handler);
    void stateChangeTrack(const std::string& path, Tracker beforeHandler, Tracker handler);
    void stateChangeTrackCancel(const std::string& path, const Tracker& handler);
    void stateChangeTrackCancel(const std::string& path, const Tracker& beforeHandler, const Tracker& handler);

    void Dispose() override;

protected:
    /// With `ignoreMergeCommand`, the paths of `handleUserState` also match keys that begin with "+", "-" or "=".
    ServerModel(Ptr<ILog> log, Ptr<IServer> server, bool ignoreMergeCommand = false);

    /// A name declared twice stops the registration, with an error that names the method.
    template <auto Method>
    void handleMessage(const std::string& name) {
        using Model = typename MemberClass<decltype(Method)>::type;
        addMessageHandler(name, bindWeak(static_cast<Model*>(this), Method), memberName<Method>());
    }

    /// The handler gets the first value at the dotted path of an event's diff, when that is an object.
    template <auto Method>
    void handleUserState(const std::string& path) {
        using Model = typename MemberClass<decltype(Method)>::type;
        addUserStateHandler(path, bindWeak(static_cast<Model*>(this), Method), memberName<Method>());
    }

    virtual void onBeforeServerData(const std::string& command, const Json& serverEvent);
    virtual void onServerData(const std::string& command, const Json& serverEvent);
    /// `updates` is the event's diff of the player document, or null.
    virtual void dispatchUserUpdates(const std::string& command, const Json& updates);
    /// False for a model whose state is its own, such as the chat's: its failure leaves the player's state as true as
    /// it was, so it is only reported.
    virtual bool followsThePlayersState() const { return true; }
    /// What the model does with a handler's exception, for a model that runs several handlers of its own.
    void report(const std::exception& error);
    /// Sends a request of a player's tap, unless one of the same key still waits for its answer: a quick second tap
    /// would ask twice, and the server's refusal of the second would read as a failure of the first. The answer goes
    /// as in `IServer::sendMessage`'s third form, and one that the server loses is given up at the bound of a request.
    void sendOnce(const std::string& key, const SMBase& request, ErrorReceiver onRefused, UserDiffReceiver target = {},
                  bool filterResponse = false);
    /// `sendOnce` for a receiver of the whole answer, a refusal included, as in `IServer::sendMessage`'s second form.
    void sendOnceWithAnswer(const std::string& key, const SMBase& request, AnswerReceiver onAnswer);

    const Ptr<ILog> _log;
    const Ptr<IServer> _server;

private:
    using Tracking = StringMap<List<Tracker>>;

    void addMessageHandler(const std::string& name, const ServerMessageRouter::Handler& handler,
                           std::string_view methodName);
    void addUserStateHandler(const std::string& path, const ServerMessageRouter::Handler& handler,
                             std::string_view methodName);
    void receiveBeforeData(const std::string& command, const Json& serverEvent);
    void receiveData(const std::string& command, const Json& serverEvent);
    void notifyTrackers(const Tracking& tracking, const std::string& command, const Json& updates);

    ServerMessageRouter _messageRouter;
    ServerMessageRouter _userStateHandlers;
    Tracking _userStateTracking;
    Tracking _beforeUserStateTracking;
    bool _ignoreMergeCommand;
    bool _disposed = false;
    /// The keys of `sendOnce` whose answers have not come yet.
    std::set<std::string> _underWay;
};

} // namespace tw
