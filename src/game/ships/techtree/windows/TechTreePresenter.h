#pragma once

#include "base/DateTime.h"
#include "base/Ptr.h"
#include "game/ships/techtree/windows/UpgradeStatus.h"

#include <string>

namespace tw {

class IEventDispatcher;
class IGUIManager;
class IServerTime;
class ITechTreeModel;
class ShipUpgradeWindow;
struct GOTechTree;
struct TechTreeBuffWrapper;

/// Serves one cabin's upgrade window until it closes: fills it from the tech tree, follows the ship while the window is
/// open, and turns its buttons into requests. On another player's ship it only shows.
class TechTreePresenter : public virtual Object {
public:
    TechTreePresenter(Ptr<IGUIManager> guiManager, Ptr<ITechTreeModel> techTreeModel, Ptr<IServerTime> serverTime,
                      Ptr<IEventDispatcher> eventDispatcher);

    void updateUpgradeWindow(const std::string& buffName, const Ptr<GOTechTree>& techTree, bool isLocked);

    /// What the window offers for the buff, with `upgrading` the buff whose step runs (empty for none).
    static UpgradeStatus statusOf(const TechTreeBuffWrapper& buff, const std::string& upgrading, int metRequirements);
    /// The premium that finishes a step at once, by the minute left; in the float order of the catalogue's rule.
    static int skipPrice(float pricePerMinute, std::int64_t secondsLeft);

private:
    void showOwn(const std::string& buffName);
    void showLocked(const Ptr<GOTechTree>& techTree, const std::string& buffName);
    void showValues(const TechTreeBuffWrapper& buff);
    void showPrice(const TechTreeBuffWrapper& buff);
    void showRequirements(const TechTreeBuffWrapper& buff, const List<std::string>& met);
    void updateSkipPrice(TimeSpan left);
    void refresh();
    void upgradeClick(const std::string& buffId);
    void skipUpgradeClick();
    void close();

    Ptr<IGUIManager> _guiManager;
    Ptr<ITechTreeModel> _techTreeModel;
    Ptr<IServerTime> _serverTime;
    Ptr<IEventDispatcher> _eventDispatcher;
    Ref<ShipUpgradeWindow> _shipUpgradeWindow;
    std::string _currentBuff;
    bool _isLocked = false;
};

} // namespace tw
