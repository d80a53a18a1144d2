/*
 * Keeps the capture and reward badges of the sites in step with the player's document, and toasts
 * sites lost and rewards gained. The callback before a change notes which sites were owned and
 * which had rewards; the one after it reads the same facts again and compares. The capture list is
 * carried from one change to the next, since the document alone does not tell which sites were
 * lost.
 */
#include "game/notifications/processors/GUINotificationProcessor_PvP.h"

#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/pvp/PvPBuildings.h"
#include "game/map/sites/PvPBuildingWrapper.h"

namespace tw {
namespace {

using ToastType = NotificationQueueItemData::Type;

// A site without building data counts as open.
bool closedOrLocked(const PvPBuildingState& building) {
    return building.building_data && (building.building_data->closed || building.building_data->locked);
}

} // namespace

GUINotificationProcessor_PvP::GUINotificationProcessor_PvP(Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log,
                                                           Ptr<IServer> server, Ptr<IPlayerState> playerState)
    : GUINotificationProcessor(std::move(aggregator), std::move(log), std::move(server)),
      _playerState(std::move(playerState)) {
    stateChangeTrack(PvpBuildingsPath, bindWeak(this, &GUINotificationProcessor_PvP::onPvpBuildingsChangedBefore),
                     bindWeak(this, &GUINotificationProcessor_PvP::onPvpBuildingsChangedAfter));
    if (const Ptr<PlayerPvPBuildings>& buildings = _playerState->state()->pvp_buildings) {
        _pvpBuildingsToCapture = buildings->by_id.keys();
        _guiNotificationAggregator->notificationsForType(NotificationType::PvPBuildingToCapture,
                                                         _pvpBuildingsToCapture);
    }
    // Runs without a note from before, so no loss is toasted, while rewards already waiting are.
    // It also takes the sites the player holds off the list filled above.
    onPvpBuildingsChangedAfter();
}

void GUINotificationProcessor_PvP::onPvpBuildingsChangedBefore() {
    // Cleared before the null test, so that a document without sites leaves empty notes and not
    // those of an earlier change.
    pvpBuildingsOwned = {};
    pvpBuildingsHadRewards = {};
    const Ptr<PlayerPvPBuildings>& buildings = _playerState->state()->pvp_buildings;
    if (!buildings) {
        return;
    }
    for (const auto& [id, building] : buildings->by_id) {
        if (PvPBuildingStateExtension::userIsOwner(building, *_playerState)) {
            pvpBuildingsOwned.push_back(id);
        }
        if (building && !building->pending_rewards.empty()) {
            pvpBuildingsHadRewards.push_back(id);
        }
    }
}

/// A closed or locked site stays on the capture list, but is badged only once it opens again.
void GUINotificationProcessor_PvP::onPvpBuildingsChangedAfter() {
    List<std::string> ownedNow;
    List<std::string> rewardsNow;
    List<std::string> closed;
    if (const Ptr<PlayerPvPBuildings>& buildings = _playerState->state()->pvp_buildings) {
        for (const auto& [id, building] : buildings->by_id) {
            if (PvPBuildingStateExtension::userIsOwner(building, *_playerState)) {
                ownedNow.push_back(id);
            }
            if (building && !building->pending_rewards.empty()) {
                rewardsNow.push_back(id);
            }
            if (building && closedOrLocked(*building)) {
                closed.push_back(id);
            }
        }
    }
    // With A and B on the list, C and D owned before, A and D owned now and B closed, the joined
    // list is A, B, C, D. Without the sites held now, B and C are kept; without the closed one, C
    // is badged.
    List<std::string> capture = _pvpBuildingsToCapture;
    capture.append(pvpBuildingsOwned);
    capture.removeIf([&](const std::string& id) { return ownedNow.contains(id); });
    // Stored before the closed sites are taken out, or a site would be forgotten while closed and
    // get no badge when it opens again.
    _pvpBuildingsToCapture = capture;
    capture.removeIf([&](const std::string& id) { return closed.contains(id); });
    for (const std::string& id : pvpBuildingsOwned) {
        if (!ownedNow.contains(id)) {
            toast(ToastType::PvPBuildingLost, id);
        }
    }
    for (const std::string& id : rewardsNow) {
        // Rewards that were already pending stay quiet, even if more are added to the same site.
        if (!pvpBuildingsHadRewards.contains(id)) {
            toast(ToastType::PvPBuildingReward, id);
        }
    }
    _guiNotificationAggregator->notificationsForType(NotificationType::PvPBuildingToCapture, capture);
    _guiNotificationAggregator->notificationsForType(NotificationType::PvPBuildingReward, rewardsNow);
}

} // namespace tw
