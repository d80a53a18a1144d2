/*
 * Declares a model that hands out the sites as a list of cards and sends a player's attack or
 * reward claim for a building type. Both requests return nothing: success and failure come back
 * through the callbacks passed in.
 */
#pragma once

#include "game/core/ioc/IIoC.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/map/sites/windows/ISitesModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

// Forward declarations are enough because the header names these types only through pointers and
// references. Code that uses their members has to include their own headers.
class ILocalization;
class ILog;
class IPlayerState;
class IPvPBuildingModel;
class IServer;
struct PvPBuildingTemplate;
struct PvPBuildingWrapper;
struct RecompenseHelper;

/// Sends its requests through site models that live for one request each.
class SitesModel final : public ServerModel, public ISitesModel {
public:
    static constexpr char LogTag[] = "SitesModel";

    // Four of the arguments have a field of the same name below. `log` and `server` have none in
    // this class.
    SitesModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<ISimpleLibrary<PvPBuildingTemplate>> catalogue,
               Ptr<IPlayerState> playerState, Ptr<ILocalization> localization,
               Ptr<ISmartFactory<IPvPBuildingModel>> buildingModels);

    List<Ptr<SiteWrapper>> sites() const override;
    void init() override;
    void attackPvPBuilding(const std::string& buildingType, Action<> onDone, Action<> onBattleStarted,
                           OnError onError) override;
    void claimReward(const std::string& buildingType, Action<const Ptr<RecompenseHelper>&> onDone,
                     OnError onError) override;

private:
    Ptr<SiteWrapper> cardOf(const std::string& id, const Ptr<PvPBuildingWrapper>& site) const;
    Ptr<IPvPBuildingModel> modelForRequest(const std::string& buildingType) const;
    void onStateChanged();

    Ptr<ISimpleLibrary<PvPBuildingTemplate>> _catalogue;
    Ptr<IPlayerState> _playerState;
    Ptr<ILocalization> _localization;
    Ptr<ISmartFactory<IPvPBuildingModel>> _buildingModels;
    bool _initialized = false;
};

} // namespace tw
