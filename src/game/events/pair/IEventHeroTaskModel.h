#pragma once

#include "base/Delegate.h"
#include "base/Event.h"
#include "game/data/heroes/HeroEnums.h"
#include "game/data/requirements/IRequirementExtractor.h"
#include "game/server/models/IServerModel.h"

namespace tw {

struct ServerAnswer;

/// A card that a pair of heroes may bring back.
struct EventCardProbabilityData : Record {
    std::string heroName; ///< empty for an unknown card
    std::string small_portrait;
    GOHeroRarity rarity = GOHeroRarity::common;
    float prob = 0;
    int num = 0;
};

/// The pair hero event, which the server calls "coupling": two heroes are sent away together, and return with cards.
class IEventHeroTaskModel : public virtual IServerModel, public virtual IRequirementExtractor {
public:
    /// The event has changed, or the player's level.
    Event<> onEventUpdate;
    /// The pair that is away has changed.
    Event<> onSendUpdate;
    /// The event is gone from the document.
    Event<> onEventEnd;
    /// (cards, seconds away, premium for each second skipped) of the prepared pair.
    Event<const List<Ptr<EventCardProbabilityData>>&, int, float> onPairPrepare;
    // No event announces a claim: its answer goes to the caller, and nothing else would ever raise one.

    virtual bool isEventActive() const = 0;
    /// There is an event, whatever its status.
    virtual bool isClaimAvalible() const = 0;
    /// The player's level meets the event's first requirement.
    virtual bool isEventAvailable() const = 0;
    /// In seconds.
    virtual std::int64_t duration() const = 0;
    /// In seconds; negative after the end.
    virtual std::int64_t getTimeLeft() const = 0;

    virtual void preparePair(const std::string& hero_1, const std::string& hero_2) = 0;
    /// Sends the pair of the last `onPairPrepare`.
    virtual void sendPair() = 0;
    virtual void skipHeroTask() = 0;
    /// `onAnswer` hears whether the server gave the cards.
    virtual void claimHeroTask(Action<const ServerAnswer&> onAnswer = {}) = 0;
};

} // namespace tw
