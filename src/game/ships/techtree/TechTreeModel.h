/*
 * Keeps the player's tech tree as a view over the shared player state and the catalogues, with no
 * copy of the ship itself. What it stores of its own is the settings, the few values needed to
 * compare the state before and after a change, and the counts behind the notification check.
 */
#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/ships/ITechTreeModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IEventDispatcher;
class IHeroCollectionModel;
class IPlayerState;
class ISimpleDiskStorage;

class TechTreeModel final : public ServerModel, public ITechTreeModel {
public:
    static constexpr char LogTag[] = "TechTreeModel";

    // The storage is read here and not kept, so later changes to the file are not picked up.
    TechTreeModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                  Ptr<ISimpleLibrary<Buff>> buffLibrary, Ptr<ISimpleLibrary<TechTree>> techTreeLibrary,
                  Ptr<IEventDispatcher> eventDispatcher, Ptr<ISimpleDiskStorage> storage);

    Ptr<TechTreeUpgradeSettings> settings() override;
    std::string currentShip() const override;
    List<std::string> getCurrentBuffs() override;
    Ptr<TechTreeBuffWrapper> getBuff(const std::string& buffName) override;
    Ptr<TechTreeBuffWrapper> getBuff(const Ptr<GOTechTree>& techTree, const std::string& buffName) override;
    List<std::string> getAllShipsId() override;
    Ptr<TechTree> getShipById(const std::string& shipId) override;
    List<std::string> checkBuffRequirements(const Ptr<TechTreeBuffWrapper>& buffWrapper) override;
    // Not a plain query: it updates _lastCompleteReq, so two callers would take each other's news.
    bool isSendNotif() override;
    void buffLevelUp(const std::string& buffName, BuffLevelUpMethod levelUpMethod) override;
    void buffSkipTime() override;
    void buyNewShip(const std::string& shipName) override;
    void changeShipName(const std::string& shipName, Action<bool> onDone = {}) override;
    std::string getUpgradingBuff(std::int64_t& time) override;
    int getRefundPercent() override;
    int getRefundCount() override;

private:
    Ptr<GOTechTree> playerShip() const;
    Ptr<TechTree> templateOf(const Ptr<GOTechTree>& ship);
    int currentCount(const Requirement& requirement) const;
    // Must run before the new state is in place; shipChanged relies on what it notes.
    void beforeShipChanged();
    void shipChanged();

    Ptr<IPlayerState> _playerState;
    Ptr<ISimpleLibrary<Buff>> _buffLibrary;
    Ptr<ISimpleLibrary<TechTree>> _techTreeLibrary;
    Ptr<IEventDispatcher> _eventDispatcher;
    // Needed only for requirements on the total hero weight.
    LazyInjection<IHeroCollectionModel> _heroCollectionModel;
    Ptr<TechTreeUpgradeSettings> _settings; ///< read once, when the model is made; none when the file lacks them

    // From before the change that is being processed.
    List<std::string> _oldLevelUpBuffCache;
    // The ship's ident, not the name the player gives it, so a renaming alone does not raise
    // TechTreeChanges.
    std::string _oldTechTreeName;

    StringMap<int> _lastCompleteReq;         ///< how many requirements of each buff were met at the last check
    List<std::string> _buffsWithoutTemplate; ///< reported once each
};

} // namespace tw
