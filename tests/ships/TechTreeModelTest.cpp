/*
 * Drives the tech tree model with pushed server messages and checks what it reports back: the
 * running step, the refund count, the events it raises and the notification flag. The fixture
 * installs the sample data and then takes the model from the services; its tests push changes to
 * the player's state before they ask. The plain tests at the end need no fixture, since they check
 * only what is computed from a single Buff value.
 */
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/ships/ITechTreeModel.h"
#include "game/data/ships/TechTree.h"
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

    // Puts the player on the sloop with one buff already at level 1. Until this is called the
    // model has no ship to answer for.
    void giveSloop() {
        server().push("sync", "{'tech_tree': {'ident': 'ship_sloop', 'buffs.ship_hp_buff': {'current_lvl': 1}}}");
    }

    Ptr<ITechTreeModel> _model;
};

TEST_F(Ship, WithoutAShipThereIsNothing) {
    // Starts at 0, so the -1 checked below must have been written by the call, even though no step
    // is running.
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
    // All three listeners write to one list, so the final check covers the order and the number of
    // announcements together.
    List<std::string> calls;
    _model->onBuffUpdating += [&](const std::string& id) { calls.push_back("start " + id); };
    _model->onBuffUpdatingComplete += [&](const std::string& id) { calls.push_back("end " + id); };
    service<IEventDispatcher>()->addEventListener(GlobalEventsName::TechTreeChanges, [&] { calls.push_back("ship"); });
    giveSloop();
    EXPECT_EQ(_model->getRefundCount(), 20);

    _model->buffLevelUp("ship_hp_buff", BuffLevelUpMethod::upgrade);
    server().answer("tech_tree_level_up", "{'tech_tree.updating_buff': {'name': 'ship_hp_buff', 'activate_time': 9}}");
    // The refund was 20 with level 1 owned and is 60 now, so the 40 of the step that has only
    // started are counted before it is complete.
    EXPECT_EQ(_model->getRefundCount(), 60);
    // A change to the ship that is already there must not be announced as a new one: "ship" is
    // expected once.
    server().push("sync", "{'tech_tree.ship_name': 'Gull'}");
    // The null that replaces the running step is what the model announces as its end.
    server().push("sync", "{'=tech_tree.updating_buff': null}");
    settle();
    EXPECT_THAT(calls, ElementsAre("ship", "start ship_hp_buff", "end ship_hp_buff"));
}

TEST_F(Ship, ABuffReportsOnceWhenItsRequirementsAreMetAndNotBehindTheLock) {
    giveSloop();
    server().push("sync", "{'level': 3, 'flags.tech_tree_lock': 1}");
    // Asking while the lock is on must not use up the report, or the first call after the lock is
    // lifted would return false.
    EXPECT_FALSE(_model->isSendNotif());
    EXPECT_FALSE(_model->isSendNotif());

    server().push("sync", "{'flags.tech_tree_lock': 0}");
    EXPECT_TRUE(_model->isSendNotif());
    EXPECT_FALSE(_model->isSendNotif());

    server().push("sync", "{'level': 5}");
    EXPECT_THAT(_model->checkBuffRequirements(_model->getBuff("ship_dmg_buff")), ElementsAre("level"));
    EXPECT_FALSE(_model->isSendNotif());
}

// A buff that the catalogue names for the ship but no longer describes, after its requirements were met, is reported
// once and left out of the count.
TEST_F(Ship, ABuffThatLosesItsTemplateIsReportedOnceAndLeftOut) {
    giveSloop();
    server().push("sync", "{'level': 5}");
    EXPECT_FALSE(_model->isSendNotif());
    // The template goes only after a first check has run, so the model meets a buff it has already
    // handled whose description is gone.
    _model->getShipById("ship_sloop")->buffs.set("ship_dmg_buff", nullptr);
    for (int check = 0; check < 2; ++check) {
        EXPECT_NO_THROW(EXPECT_FALSE(_model->isSendNotif()));
    }
    const std::string log = logText();
    const std::string report = "ship_dmg_buff has no template";
    // The second search starts one character past the first hit, so it finds a repeat anywhere
    // later in the log.
    const std::size_t first = log.find(report);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(log.find(report, first + 1), std::string::npos) << "reported once";
}

TEST_F(Ship, EveryBuffOfTheCatalogueHasItsValuesAndItsIcon) {
    for (const std::string& ship : _model->getAllShipsId()) {
        // A fresh tree with nothing but the ship's ident lets the buffs of each ship be asked for,
        // whichever ship the player has.
        const auto tree = make<GOTechTree>();
        tree->ident = ship;
        for (const auto& [id, buff] : _model->getShipById(ship)->buffs) {
            EXPECT_TRUE(_model->getBuff(tree, id)->buffData->levels.hasIndex(buff->max_level)) << id;
            EXPECT_TRUE(buff->stepPrice(buff->max_level)) << id;
            EXPECT_TRUE(BuffIconHelper::getSprite(id)) << id;
        }
    }
}

// Each kind's texts sit under its own folder and id; a kind the table lacks falls back to itself under the hover texts.
TEST(BuffTexts, EachKindHasItsFolderAndId) {
    const struct {
        const char* type;
        const char* id;
        const char* folder;
    } cases[] = {
        {"hero_crit", "BaseCritChance", "hero/stat"}, {"hero_hp", "BaseMaxHealth", "hero/stat"},
        {"hero_dmg", "BaseDamage", "hero/stat"},      {"battle_point", "battle_points", "dialog/hover"},
        {"gold", "cashback_silver", "dialog/hover"},  {"prem", "cashback_gold", "dialog/hover"},
        {"cards", "cards_bonus", "dialog/hover"},     {"storm_luck", "storm_luck", "dialog/hover"},
    };
    // The storm_luck row is the fallback: its type comes back unchanged as the id.
    for (const auto& each : cases) {
        Buff buff;
        buff.type = each.type;
        EXPECT_EQ(BuffExtentions::getBuffLocalizationID(buff), each.id) << each.type;
        EXPECT_EQ(BuffExtentions::getBuffLocalizationFolderID(buff), each.folder) << each.type;
    }
}

TEST(BuffTexts, TheCardBonusIsZeroPastItsList) {
    Buff buff;
    // Only levels is filled here, so a bonus wrongly read from it would show up as 0.1 instead of
    // 0.
    buff.levels = {0.1f, 0.2f};
    EXPECT_FALSE(buff.hasCardBonus());
    EXPECT_EQ(buff.getHeroExp(0), 0);
    buff.card_levels = {0.5f, 0.75f};
    EXPECT_TRUE(buff.hasCardBonus());
    // Index 1 is the last of the two entries. Index 2 lies past the end and -1 before the start,
    // and both must give 0 rather than read outside the list.
    EXPECT_EQ(buff.getHeroExp(1), 0.75f);
    EXPECT_EQ(buff.getHeroExp(2), 0);
    EXPECT_EQ(buff.getHeroExp(-1), 0);
}

} // namespace
} // namespace tw
