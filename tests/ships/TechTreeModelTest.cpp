#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/ships/ITechTreeModel.h"
#include "support/game/GameTest.h"
#include "support/game/SampleData.h"

namespace tw {
namespace {

using testing::ElementsAre;

class Ship : public GameTest {
protected:
    // The model reads its settings once, when it is made: after the data is on disk, as start-up does.
    Ship() {
        installSampleData();
        _model = service<ITechTreeModel>();
    }

    void giveSloop() {
        server().push("sync", "{'tech_tree': {'ident': 'ship_sloop', 'buffs.ship_hp_buff': {'current_lvl': 1}}}");
    }

    Ptr<ITechTreeModel> _model;
};

TEST_F(Ship, WithoutAShipThereIsNothing) {
    std::int64_t time = 0;
    EXPECT_EQ(_model->getUpgradingBuff(time), "");
    EXPECT_EQ(time, -1);
    EXPECT_FALSE(_model->getBuff("ship_hp_buff"));
    EXPECT_FALSE(_model->isSendNotif());
    EXPECT_EQ(_model->getRefundCount(), 0);
    EXPECT_FALSE(_model->getShipById(""));
    EXPECT_THAT(logText(), testing::HasSubstr("trying to get empty id"));
}

TEST_F(Ship, StepsAndNewShipsAreAnnouncedAndTheRunningStepIsRefunded) {
    List<std::string> calls;
    _model->onBuffUpdating += [&](const std::string& id) { calls.push_back("start " + id); };
    _model->onBuffUpdatingComplete += [&](const std::string& id) { calls.push_back("end " + id); };
    service<IEventDispatcher>()->addEventListener(GlobalEventsName::TechTreeChanges, [&] { calls.push_back("ship"); });
    giveSloop();
    EXPECT_EQ(_model->getRefundCount(), 20);

    _model->buffLevelUp("ship_hp_buff", BuffLevelUpMethod::upgrade);
    server().answer("tech_tree_level_up", "{'tech_tree.updating_buff': {'name': 'ship_hp_buff', 'activate_time': 9}}");
    EXPECT_EQ(_model->getRefundCount(), 60);
    server().push("sync", "{'tech_tree.ship_name': 'Gull'}");
    server().push("sync", "{'=tech_tree.updating_buff': null}");
    settle();
    EXPECT_THAT(calls, ElementsAre("ship", "start ship_hp_buff", "end ship_hp_buff"));
}

TEST_F(Ship, ABuffReportsOnceWhenItsRequirementsAreMetAndNotBehindTheLock) {
    giveSloop();
    server().push("sync", "{'level': 3, 'flags.tech_tree_lock': 1}");
    EXPECT_FALSE(_model->isSendNotif());
    EXPECT_FALSE(_model->isSendNotif());

    server().push("sync", "{'flags.tech_tree_lock': 0}");
    EXPECT_TRUE(_model->isSendNotif());
    EXPECT_FALSE(_model->isSendNotif());

    server().push("sync", "{'level': 5}");
    EXPECT_THAT(_model->checkBuffRequirements(_model->getBuff("ship_dmg_buff")), ElementsAre("level"));
    EXPECT_FALSE(_model->isSendNotif());
}

TEST_F(Ship, EveryBuffOfTheCatalogueHasItsValuesAndItsIcon) {
    for (const std::string& ship : _model->getAllShipsId()) {
        const auto tree = make<GOTechTree>();
        tree->ident = ship;
        for (const auto& [id, buff] : _model->getShipById(ship)->buffs) {
            EXPECT_TRUE(_model->getBuff(tree, id)->buffData->levels.hasIndex(buff->max_level)) << id;
            EXPECT_TRUE(buff->stepPrice(buff->max_level)) << id;
            EXPECT_TRUE(BuffIconHelper::getSprite(id)) << id;
        }
    }
}

} // namespace
} // namespace tw
