/*
 * Looks up an event's template once, at construction, but reads the hunt, the mission and the
 * status afresh on each call, so a wrapper that is kept follows later changes of the player's
 * state.
 */
#include "game/events/treasurehunt/TreasureHuntEventWrapper.h"

#include "base/Fields.h"
#include "game/core/Utils.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/requirements/Requirement.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/map/missions/IMissionHelper.h"

namespace tw {

TW_FIELDS(TreasureHuntEventTemplate, ident, level, nested_mission_id, reqs, rewards, linked_events);

// `ident` is declared before `template_`, so it is set when the lookup reads it. An empty ident
// skips the catalogue.
TreasureHuntEventWrapper::TreasureHuntEventWrapper(std::string eventIdent)
    : ident(std::move(eventIdent)),
      template_(ident.empty() ? nullptr : service<ISimpleLibrary<TreasureHuntEventTemplate>>()->itemById(ident)) {}

Ptr<GOTreasureHunt> TreasureHuntEventWrapper::data() const {
    return service<IPlayerState>()->state()->thunt;
}

Ptr<MissionWrapper> TreasureHuntEventWrapper::missionWrapper() const {
    return template_ ? service<IMissionHelper>()->getMission(template_->nested_mission_id) : nullptr;
}

// No hunt, no active event and an unparsable status all end as `none`.
THStatus TreasureHuntEventWrapper::getStatus() const {
    const Ptr<GOTreasureHunt> hunt = data();
    return hunt && hunt->active ? Utils::tryParseEnum(hunt->active->status, THStatus::none) : THStatus::none;
}

} // namespace tw
