/*
 * Finds a PvP ship of the player by its id and pairs it with the template of its group. The lookup
 * walks the player's ship groups, and the first match is wrapped with a state taken from the
 * group's record of completed fights.
 */
#include "game/map/objects/PvPShipWrapper.h"

#include "game/core/ioc/TheGame.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/pvp/PvPShips.h"
#include "game/data/pvp/PvPShipsTemplate.h"

namespace tw {

PvPShipWrapper::PvPShipWrapper(const std::string& shipGroup, Ptr<PvPShip> data) : shipData(std::move(data)) {
    // Without a group name `template_` stays null.
    if (!shipGroup.empty()) {
        template_ = service<ISimpleLibrary<PvPShipsTemplate>>()->itemById(shipGroup);
    }
}

Ptr<PvPShipWrapper> PvPShipWrapper::getPvPShip(const std::string& shipId) {
    for (const auto& [key, group] : service<IPlayerState>()->state()->pvp_ships) {
        for (const Ptr<PvPShip>& ship : group->active.values()) {
            if (ship->shipId() == shipId) {
                const auto wrapper = make<PvPShipWrapper>(key, ship);
                // `completed` is keyed by the user id as text, not by the ship id compared above.
                const bool fought = group->completed.contains(std::to_string(ship->user_id));
                wrapper->state = fought ? State::Complete : State::Active;
                return wrapper;
            }
        }
    }
    const auto empty = make<PvPShipWrapper>();
    // Must be set, since a new wrapper starts as `Active`.
    empty->state = State::Complete;
    return empty;
}

} // namespace tw
