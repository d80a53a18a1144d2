#pragma once

#include "game/events/pair/IEventHeroTaskModel.h"
#include "game/server/models/ServerModel.h"

#include <optional>

namespace tw {

class IEventDispatcher;
class IHeroesLibrary;
class IPlayerState;
class IServerTime;
struct Coupling;

// It has no log tag, since it writes nothing to the log: a refused send or skip is shown to the player by the refusal
// notice, a claim's answer goes to its caller, and the rest arrives as diffs of the player's state.
class EventHeroTaskModel final : public ServerModel, public IEventHeroTaskModel {
public:
    EventHeroTaskModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                       const Ptr<IEventDispatcher>& dispatcher, Ptr<IServerTime> serverTime,
                       Ptr<IHeroesLibrary> heroesLibrary);

    bool isEventActive() const override;
    bool isClaimAvalible() const override;
    bool isEventAvailable() const override;
    std::int64_t duration() const override;
    std::int64_t getTimeLeft() const override;
    void preparePair(const std::string& hero_1, const std::string& hero_2) override;
    void sendPair() override;
    void skipHeroTask() override;
    void claimHeroTask(Action<const ServerAnswer&> onAnswer = {}) override;
    List<Ptr<Requirement>> getRequirements() override;

private:
    Ptr<Coupling> coupling() const;
    Ptr<EventCardProbabilityData> makeCard(List<std::string> entry) const;
    void eventsChanged(const Json& diff);
    void sendedUpdate() { onSendUpdate(); }
    void pairsChanged();

    Ptr<IPlayerState> _playerState;
    Ptr<IServerTime> _serverTime;
    Ptr<IHeroesLibrary> _heroesLibrary;
    List<std::string> _preparedHeroes;
    std::optional<std::string> _currentPair; ///< the server's key for them
};

} // namespace tw
