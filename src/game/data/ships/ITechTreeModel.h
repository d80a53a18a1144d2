#pragma once

#include "base/Event.h"
#include "game/data/ships/TechTreeBuffWrapper.h"

namespace tw {

/// The player's ship and the buffs of its cabins. A buff is unlocked once and then upgraded, one timed step at a time.
/// The outcome of a request shows only in the document.
class ITechTreeModel : public virtual Object {
public:
    /// A step has started, or ended; both take the buff's id.
    Event<const std::string&> onBuffUpdating;
    Event<const std::string&> onBuffUpdatingComplete;
    Event<> onShipUpdate;

    /// All zeros when the catalogue has none.
    virtual Ptr<TechTreeUpgradeSettings> settings() = 0;
    /// The id of the player's ship; empty without one.
    virtual std::string currentShip() const = 0;
    virtual List<std::string> getCurrentBuffs() = 0;
    /// A buff of the player's own ship, or of anybody's; empty without a ship.
    virtual Ptr<TechTreeBuffWrapper> getBuff(const std::string& buffName) = 0;
    virtual Ptr<TechTreeBuffWrapper> getBuff(const Ptr<GOTechTree>& techTree, const std::string& buffName) = 0;
    virtual List<std::string> getAllShipsId() = 0;
    virtual Ptr<TechTree> getShipById(const std::string& shipId) = 0;

    /// The entity names of the buff's requirements that are met.
    virtual List<std::string> checkBuffRequirements(const Ptr<TechTreeBuffWrapper>& buffWrapper) = 0;
    /// Whether a buff has had all its requirements met since the last call. The first call only takes note.
    virtual bool isSendNotif() = 0;

    virtual void buffLevelUp(const std::string& buffName, BuffLevelUpMethod levelUpMethod) = 0;
    virtual void buffSkipTime() = 0;
    virtual void buyNewShip(const std::string& shipName) = 0;
    /// `onDone` says whether the server took the name.
    virtual void changeShipName(const std::string& shipName, Action<bool> onDone = {}) = 0;

    /// The buff being unlocked, else the one being upgraded, with the server time at which it is done. Without
    /// either the name is empty and the time -1.
    virtual std::string getUpgradingBuff(std::int64_t& time) = 0;
    /// What buying another ship pays back: in percent, and in tech points.
    virtual int getRefundPercent() = 0;
    virtual int getRefundCount() = 0;
};

} // namespace tw
