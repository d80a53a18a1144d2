#pragma once

#include "base/Delegate.h"
#include "game/data/rewards/BoosterWrapper.h"
#include "game/server/models/IServerModel.h"

namespace tw {

struct PlayerHero;

/// Opens boosters on the server, and shows those that have arrived.
class IBoosterScreenModel : public virtual IServerModel {
public:
    using OnOpened = Action<const Ptr<BoosterWrapper>&>;
    using OnError = Action<const std::string&>;

    /// A copy of the player's hero, if there is one.
    virtual Ptr<PlayerHero> heroFromInventory(const std::string& heroId) const = 0;

    virtual void openBooster(const std::string& boosterId, OnOpened onDone, OnError onError) = 0;
    /// Fills in that very wrapper, and hands it to `onDone`.
    virtual void openBooster(const Ptr<BoosterWrapper>& booster, OnOpened onDone, OnError onError) = 0;

    /// A wrapper that is not opened yet.
    virtual Ptr<BoosterWrapper> getBoosterWrapper(const std::string& boosterId) = 0;

    /// Shows the opened boosters on the booster screen as soon as the region screen is ready.
    virtual void showArrived(List<Ptr<BoosterWrapper>> boosters) = 0;
};

} // namespace tw
