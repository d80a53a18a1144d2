#include "game/battle/entry/ShipBuffs.h"

#include "game/data/ships/GOTechTree.h"
#include "game/data/ships/ITechTreeModel.h"
#include "game/data/ships/TechTreeBuffWrapper.h"
#include "support/game/GameTest.h"
#include "support/game/SampleData.h"

namespace tw {
namespace {

class ShipBuffs : public GameTest {
protected:
    ShipBuffs() { installSampleData(); }
};

TEST_F(ShipBuffs, OnlyTheBuffsThatTheShipHasCountAndNotWhileLocked) {
    const Ptr<ITechTreeModel> ship = service<ITechTreeModel>();
    EXPECT_EQ(shipBuffs(*ship).count(), 0);

    // The sloop offers more buffs than the damage buff, which the player's ship has never had.
    server().push(
        "sync",
        "{'tech_tree': {'ident': 'ship_sloop', 'buffs.ship_hp_buff': {'current_lvl': 1, 'status': 'unlocked'}}}");
    ASSERT_FALSE(ship->getBuff("ship_dmg_buff")->playerBuffData);
    const Ptr<TechTreeBuffWrapper> health = ship->getBuff("ship_hp_buff");
    const StringMap<float> buffs = shipBuffs(*ship);
    ASSERT_EQ(buffs.count(), 1);
    EXPECT_EQ(buffs.get(health->buffData->type), health->buffData->levels[1]);

    server().push("sync", "{'tech_tree.buffs.ship_hp_buff.status': 'locked'}");
    EXPECT_EQ(shipBuffs(*ship).count(), 0);

    // A level past the buff's table is left out, and said.
    server().push("sync", "{'tech_tree.buffs.ship_hp_buff': {'current_lvl': 99, 'status': 'unlocked'}}");
    EXPECT_EQ(shipBuffs(*ship).count(), 0);
    expectError("The ship's buff 'ship_hp_buff' has no level 99");
}

} // namespace
} // namespace tw
