#pragma once

#include "base/Record.h"

#include <string>

namespace tw {

struct PvPShip;
struct PvPShipsTemplate;

/// One PvP ship as the map sees it.
struct PvPShipWrapper : Record {
    enum class State { Disabled, Active, Complete };

    PvPShipWrapper() = default;
    PvPShipWrapper(const std::string& shipGroup, Ptr<PvPShip> data);

    /// An id that is no ship of the player document gives an empty wrapper in the state `Complete`.
    static Ptr<PvPShipWrapper> getPvPShip(const std::string& shipId);

    Ptr<PvPShip> shipData;
    Ptr<PvPShipsTemplate> template_;
    State state = State::Active;
};

} // namespace tw
