#pragma once

#include "engine/scene/Component.h"
#include "game/chat/taunts/TauntMessage.h"

namespace tw {

class ILog;
class IPlatformRandomizer;
class IPlayerState;
class IScheduler;
class ISchedulerTask;
class ITauntMessageModel;
class TauntMessenger;

/// Lets the bubbles of its messengers, which are all of one kind, appear one at a time: the player's own first, then
/// the others in a random order, and so again. It waits until each knows whether it is in sight.
class ITauntMessagerGroup : public virtual Object {
public:
    virtual void add(const Ref<TauntMessenger>& messenger) = 0;
    virtual void remove(const Ref<TauntMessenger>& messenger) = 0;
    virtual void update(MessageSource type) = 0;
};

class TauntMessagerGroup final : public ITauntMessagerGroup {
public:
    static constexpr char LogTag[] = "TauntMessagerGroup";

    TauntMessagerGroup(Ptr<ILog> log, Ptr<ITauntMessageModel> model, Ptr<IPlayerState> playerState,
                       Ptr<IScheduler> scheduler, Ptr<IPlatformRandomizer> random);

    void add(const Ref<TauntMessenger>& messenger) override;
    void remove(const Ref<TauntMessenger>& messenger) override;
    void update(MessageSource type) override;

private:
    void sortSelfThenRandom();
    bool showMessage();

    Ptr<ILog> _log;
    Ptr<ITauntMessageModel> _model;
    Ptr<IPlayerState> _playerState;
    Ptr<IScheduler> _scheduler;
    Ptr<IPlatformRandomizer> _random;
    List<Ref<TauntMessenger>> _members;
    List<Ref<TauntMessenger>> _shownInPass;
    Ptr<ISchedulerTask> _retryTask;
};

} // namespace tw
