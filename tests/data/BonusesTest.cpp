#include "game/core/json/JsonToDictionary.h"
#include "game/core/json/MergeObject.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/requirements/Requirement.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/data/ships/GOTechTree.h"
#include "game/ships/ITechTreeModel.h"
#include "game/ships/TechTreeBuffWrapper.h"
#include "game/store/vip/VIPStatusSettings.h"
#include "support/game/GameTest.h"

namespace tw {
namespace {

using Bonuses = GameTest;
using testing::ElementsAre;

/// A ship whose every buff is at one level.
struct FakeShip : ITechTreeModel {
    int level = 1;

    std::string getUpgradingBuff(std::int64_t&) override { return {}; }

    Ptr<TechTreeBuffWrapper> getBuff(const std::string&) override {
        const auto buff = make<TechTreeBuffWrapper>();
        buff->buffData = make<Buff>();
        buff->buffData->levels = {0, 0.25f};
        buff->buffData->card_levels = {0, 3};
        buff->playerBuffData = make<GOTechTreeBuff>();
        buff->playerBuffData->current_lvl = level;
        return buff;
    }
};

void changePlayer(std::string_view diff) {
    MergeObject::mergeObject(*service<IPlayerState>()->state(), JsonToDictionary().parse(diff));
}

TEST_F(Bonuses, ARewardCarriesTheBonusesOfVipStatusAndShip) {
    const auto ship = make<FakeShip>();
    ioc().replace<ITechTreeModel>(ship);
    const auto reward = make<RecompenseHelper>();
    reward->gold = 101;
    changePlayer("{'vip_status.card_bonus': 5}");
    EXPECT_FALSE(BonusesHelper::addBonuses(reward, true));
    EXPECT_EQ(BonusesHelper::GetCardBonusPercent(), 8);

    changePlayer("{'vip_status.bonus_data.payments.currency_bonus': 0.5}");
    const auto shown = BonusesHelper::addBonuses(reward, true);
    EXPECT_EQ(shown->bakeVIP()->gold % 10, 0);
    EXPECT_GT(shown->bakeVIP()->gold, 150);
    EXPECT_EQ(shown->vipInfo->techTreeBP, 0.25f);
    EXPECT_FALSE(reward->vipInfo);

    ship->level = 2;
    EXPECT_EQ(BonusesHelper::GetBonus(false)->techTreeBP, 0);
}

TEST_F(Bonuses, TheVipTablesStartAtLevelOne) {
    service<IWritableStorage>()->writeText(VIPStatusSettings::FilePath,
                                           "{'objects.payments': {'level_reqs': [[['counter', '>=', 'prem_all_time', "
                                           "50]], []], 'card_bonus': [0, 1, 2]}}");
    const auto track = BonusesHelper::getDataForType(BonusesHelper::VIPStatusSettingsData(), GOVIPStatusType::Payment);
    EXPECT_EQ(track->level_reqs[0][0]->value, 50);
    EXPECT_THAT(track->card_bonus, ElementsAre(1, 2));
    EXPECT_THAT(track->hero_task_bonus, ElementsAre(0, 0));
}

} // namespace
} // namespace tw
