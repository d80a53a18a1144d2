/*
 * Joins the site catalogue with the player's state into cards, and relays attack and claim
 * requests to the server. Nothing is cached: each sites() call builds the cards again, and a
 * change of the tracked state only raises `onSiteUpdated`, after which a listener can ask anew.
 * Each attack or claim uses a building model of its own.
 */
#include "game/map/sites/windows/SitesModel.h"

#include "base/Text.h"
#include "game/core/ioc/IIoC.h"
#include "game/core/log/ILog.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/LocPath.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/pvp/PvPBuildings.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/map/sites/IPvPBuildingModel.h"
#include "game/map/sites/PvPBuildingHelper.h"
#include "game/map/sites/PvPBuildingTemplate.h"
#include "game/map/sites/PvPBuildingWrapper.h"
#include "game/map/sites/windows/ISitesModel.h"
#include "game/server/IServer.h"
#include "game/server/models/ServerModel.h"
#include "game/server/requests/BattleRequests.h"

namespace tw {

SitesModel::SitesModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<ISimpleLibrary<PvPBuildingTemplate>> catalogue,
                       Ptr<IPlayerState> playerState, Ptr<ILocalization> localization,
                       Ptr<ISmartFactory<IPvPBuildingModel>> buildingModels)
    : ServerModel(log, server),
      _catalogue(catalogue),
      _playerState(playerState),
      _localization(localization),
      _buildingModels(buildingModels) {
    // Bound weakly, so that the tracking does not by itself keep this model alive.
    stateChangeTrack("pvp_buildings.by_id", bindWeak(this, &SitesModel::onStateChanged));
}

void SitesModel::onStateChanged() {
    _log->Log(LogTag, "PvPBuilding state has changed");
    onSiteUpdated();
}

List<Ptr<SiteWrapper>> SitesModel::sites() const {
    List<Ptr<SiteWrapper>> cards;
    for (const std::string& id : _catalogue->keys()) {
        const Ptr<PvPBuildingWrapper> site = PvPBuildingUtility::getPvPBuilding(_playerState, _catalogue, id);
        // A site that is to take another's place gets a card only once it has its building. If "b"
        // inherits from "a", then without a building only "a" is listed; with one, both cards are
        // made and the filter below drops "a".
        if (site && (site->building || site->inheritedBuildingId.empty())) {
            cards.push_back(cardOf(id, site));
        }
    }
    // A site that took another's place hides that one's card, wherever the two stand in the catalogue.
    List<Ptr<SiteWrapper>> shown = cards.filter([&](const Ptr<SiteWrapper>& card) {
        return !cards.any([&](const Ptr<SiteWrapper>& other) { return other->inheritedBuildingId == card->id; });
    });
    shown.sort([](const Ptr<SiteWrapper>& a, const Ptr<SiteWrapper>& b) { return text::collate(a->id, b->id) < 0; });
    return shown;
}

Ptr<SiteWrapper> SitesModel::cardOf(const std::string& id, const Ptr<PvPBuildingWrapper>& site) const {
    const std::string& region = site->template_->region;
    const auto card = make<SiteWrapper>();
    card->isActive = GOPlayerExtension::regionOpened(_playerState->state()->regions, region);
    card->id = id;
    card->inheritedBuildingId = site->inheritedBuildingId;
    card->template_ = site->template_;
    // Needs an open region as well as a building, so a null here marks the card as locked for
    // either reason.
    card->building = card->isActive && site->building ? site : nullptr;
    // Named after the place, so a site that replaced another keeps the title of that spot.
    card->title = _localization->localizedOrKey(LocPath::RegionObjects::PvpBuildingName(card->placeId()));
    card->description = _localization->localizedOrKey(LocPath::RegionObjects::RegionName("sc_" + region));
    return card;
}

void SitesModel::init() {
    const Ptr<PlayerPvPBuildings> known = _playerState->state()->pvp_buildings;
    // If the player has no site data yet, the flag stays false and a later call can still send the
    // requests.
    if (_initialized || !known) {
        return;
    }
    _initialized = true;
    for (const auto& [id, site] : known->by_id) {
        if (site && site->building_data && site->building_data->closed) {
            _server->sendMessage(SMPVPBuildingPreview(id));
        }
    }
}

// Disposed at once, since it need not follow the site: its request is answered all the same.
Ptr<IPvPBuildingModel> SitesModel::modelForRequest(const std::string& buildingType) const {
    const Ptr<IPvPBuildingModel> model = _buildingModels->create();
    model->setBuildingType(buildingType);
    model->Dispose();
    return model;
}

void SitesModel::attackPvPBuilding(const std::string& buildingType, Action<> onDone, Action<> onBattleStarted,
                                   OnError onError) {
    const Ptr<IPvPBuildingModel> model = modelForRequest(buildingType);
    // The lambda holds the model, which keeps it alive until the preview is answered. `onDone`
    // runs before the battle is started, and on an error neither happens.
    const auto startBattle = [model, onDone, onBattleStarted] {
        onDone.callIfSet();
        PvPBuildingHelper::startBattle(*model, onBattleStarted);
    };
    model->pvpBuildingPreview(startBattle, onError);
}

void SitesModel::claimReward(const std::string& buildingType, Action<const Ptr<RecompenseHelper>&> onDone,
                             OnError onError) {
    modelForRequest(buildingType)->pvpBuildingClaimRewards(onDone, onError);
}

} // namespace tw
