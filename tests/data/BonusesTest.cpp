/*
 * Checks how bonuses from the VIP status and from ship upgrades are looked up and put on a reward.
 * Settings are written as files into the writable storage, the player's side is merged straight
 * into the state, and BonusesHelper then reads both. The files have to be there before the first
 * call that reads them.
 */
#include "game/core/json/JsonToDictionary.h"
#include "game/core/json/MergeObject.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/requirements/Requirement.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/data/ships/GOTechTree.h"
#include "game/data/ships/TechTree.h"
#include "game/data/store/VIPStatusSettings.h"
#include "support/game/GameTest.h"

namespace tw {
namespace {

using Bonuses = GameTest;
using testing::ElementsAre;

void changePlayer(std::string_view diff) {
    MergeObject::mergeObject(*service<IPlayerState>()->state(), JsonToDictionary().parse(diff));
}

TEST_F(Bonuses, ARewardCarriesTheBonusesOfVipStatusAndShip) {
    // The tech tree reads its upgrade settings once, when it is made, which the ship's bonus below asks for.
    service<IWritableStorage>()->writeText(TechTree::FilePath, "{'settings': {}}");
    // Levels index these lists from zero: level 1 gives 0.25 and 3 cards.
    service<IWritableStorage>()->writeText(
        "buffs.json",
        "{'objects': {'ship_bp_buff': {'levels': [0, 0.25]}, 'ship_card_buff': {'card_levels': [0, 3]}}}");
    changePlayer("{'tech_tree.buffs': {'ship_bp_buff': {'current_lvl': 1}, 'ship_card_buff': {'current_lvl': 1}}}");
    const auto reward = make<RecompenseHelper>();
    reward->gold = 101;
    changePlayer("{'vip_status.card_bonus': 5}");
    // Without a currency bonus there is nothing to add to a reward of gold, so the result is null.
    // The card bonus sums both sources: 5 + 3 = 8.
    EXPECT_FALSE(BonusesHelper::addBonuses(reward, true));
    EXPECT_EQ(BonusesHelper::GetCardBonusPercent(), 8);

    changePlayer("{'vip_status.bonus_data.payments.currency_bonus': 0.5}");
    // 101 gold and half as much again is 151.5; baked, it is a multiple of ten above 150. The
    // bonus goes on a copy, and `reward` itself keeps no vipInfo.
    const auto shown = BonusesHelper::addBonuses(reward, true);
    EXPECT_EQ(shown->bakeVIP()->gold % 10, 0);
    EXPECT_GT(shown->bakeVIP()->gold, 150);
    EXPECT_EQ(shown->vipInfo->techTreeBP, 0.25f);
    EXPECT_FALSE(reward->vipInfo);

    // Level 2 lies past the end of the two-entry list, which counts as no bonus.
    changePlayer("{'tech_tree.buffs.ship_bp_buff.current_lvl': 2}");
    EXPECT_EQ(BonusesHelper::GetBonus(false)->techTreeBP, 0);
}

// A track without its levels is a broken file, and says so; the other track still reads.
TEST_F(Bonuses, TheVipTablesStartAtLevelOne) {
    service<IWritableStorage>()->writeText(VIPStatusSettings::FilePath,
                                           "{'objects.payments': {'level_reqs': [[['counter', '>=', 'prem_all_time', "
                                           "50]], []], 'card_bonus': [0, 1, 2]}, "
                                           "'objects.collection': {'card_bonus': [0, 1]}}");
    const auto data = BonusesHelper::VIPStatusSettingsData();
    expectError("The track 'collection' of vip_status.json has no level_reqs");
    const auto track = BonusesHelper::getDataForType(data, GOVIPStatusType::Payment);
    EXPECT_EQ(track->level_reqs[0][0]->value, 50);
    // The entry for level 0 is cut off, so index 0 means level 1. The missing hero_task_bonus is
    // filled with zeroes up to the two levels that level_reqs has.
    EXPECT_THAT(track->card_bonus, ElementsAre(1, 2));
    EXPECT_THAT(track->hero_task_bonus, ElementsAre(0, 0));
    EXPECT_EQ(BonusesHelper::getDataForType(data, GOVIPStatusType::Collection)->levelsCount(), 0);
}

} // namespace
} // namespace tw
