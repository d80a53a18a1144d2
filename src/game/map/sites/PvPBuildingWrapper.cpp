/*
 * Joins a site's fixed template with its changing state and answers questions about the pair. The
 * lookup builds a new wrapper from the catalogue and the player document, and the state part may
 * be empty. Ownership, rewards and availability treat an empty state as a plain no.
 */
#include "game/map/sites/PvPBuildingWrapper.h"

#include "base/Fields.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/profile/ProfileBase.h"
#include "game/data/requirements/Requirement.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_FIELDS(PvPBuildingTemplate, battle_price, change_troops_price, enhancement_price, requirements, rewards,
          rewards_duration, skip_time, battle_arena, inheritor, region);

Ptr<PvPBuildingData> PvPBuildingWrapper::dataOrClosed() const {
    // Either the state or its data may be missing. The replacement is a new record at each call
    // and is not stored, so changes to it are lost.
    if (building && building->building_data) {
        return building->building_data;
    }
    const auto data = make<PvPBuildingData>();
    data->closed = true;
    return data;
}

List<List<Json>> PvPBuildingWrapper::pendingRewards() const {
    return building ? building->pending_rewards : List<List<Json>>();
}

bool PvPBuildingWrapper::hasReward() const {
    return building && !building->pending_rewards.empty();
}

bool PvPBuildingWrapper::userIsOwner() const {
    return PvPBuildingStateExtension::userIsOwner(building, *playerState);
}

bool PvPBuildingWrapper::available() const {
    const Ptr<PvPBuildingData> data = building ? building->building_data : nullptr;
    // Missing data counts as unavailable, in line with the closed record that is shown for it.
    return data && !data->closed && !data->locked;
}

int PvPBuildingWrapper::timeSpent() const {
    // With a period of 3600 and 600 seconds left, 3000 have passed. A waiting reward means the
    // whole period, and the data is then not read.
    return template_->rewards_duration - (hasReward() ? 0 : building->building_data->time_left_until_reward);
}

bool PvPBuildingStateExtension::userIsOwner(const Ptr<PvPBuildingState>& building, const IPlayerState& playerState) {
    const Ptr<PvPBuildingData> data = building ? building->building_data : nullptr;
    // A site without an owner belongs to nobody, so the answer is no.
    return data && data->owner && data->owner->id == playerState.playerId();
}

Ptr<PvPBuildingWrapper> PvPBuildingUtility::getPvPBuilding(const Ptr<IPlayerState>& playerState,
                                                           const Ptr<ISimpleLibrary<PvPBuildingTemplate>>& catalogue,
                                                           const std::string& buildingType) {
    // An empty id gives null without asking the catalogue.
    const Ptr<PvPBuildingTemplate> site = buildingType.empty() ? nullptr : catalogue->itemById(buildingType);
    if (!site) {
        return nullptr;
    }
    const Ptr<PlayerPvPBuildings> known = playerState->state()->pvp_buildings;
    const auto wrapper = make<PvPBuildingWrapper>();
    wrapper->playerState = playerState;
    // A known template is enough for a wrapper: without state this stays null, and the site reads
    // as closed, unowned and without reward.
    wrapper->building = known ? known->by_id.get(buildingType) : nullptr;
    wrapper->template_ = site;
    wrapper->inheritedBuildingId = site->inheritor;
    wrapper->inheritedTemplate = site->inheritor.empty() ? nullptr : catalogue->itemById(site->inheritor);
    return wrapper;
}

} // namespace tw
