#include "RulesTest.h"

namespace tw::standin {
namespace {

using VipBonus = RulesTest;

std::size_t tasksOnTheBoard(const Json& active) {
    std::size_t open = 0;
    for (const Json& task : active) {
        open += task.value("status", "") == "open" ? 1 : 0;
    }
    return open;
}

// "Hero tasks +1" on a patron level is one more errand on the board, for as long as the level holds.
TEST_F(VipBonus, TheHeroTaskBonusPutsOneMoreTaskOnTheBoard) {
    startAs("veteran");
    const std::size_t before = tasksOnTheBoard(player("hero_tasks.active"));
    ASSERT_GT(before, 0u);
    arrange([](Call& call) { call.set("vip_status.hero_task_bonus", 1); });
    send("check", {{"type", "hero_tasks"}});
    EXPECT_EQ(tasksOnTheBoard(player("hero_tasks.active")), before + 1);
}

// The collection track's levels ask for the crew's power (20 000, 35 000, 55 000 ...). The veteran's 26 255 hold level
// 1; a crew grown past 35 000 reaches level 2 with its bonuses, and a weaker one later keeps it.
TEST_F(VipBonus, TheCollectionTracksLevelComesWithTheCrewsPowerAndBringsItsBonuses) {
    startAs("veteran");
    ASSERT_EQ(number("vip_status.collection"), 1);
    const std::int64_t tasks = number("vip_status.hero_task_bonus");
    arrange([](Call& call) { call.set("heroes.total_hero_weight", 34999); });
    send("check", {{"type", "hero_tasks"}});
    EXPECT_EQ(number("vip_status.collection"), 1);

    arrange([](Call& call) { call.set("heroes.total_hero_weight", 35000); });
    send("check", {{"type", "hero_tasks"}});
    EXPECT_EQ(number("vip_status.collection"), 2);
    EXPECT_DOUBLE_EQ(player("vip_status.bonus_data.collection.card_bonus").get<double>(), 0.04);
    EXPECT_DOUBLE_EQ(player("vip_status.bonus_data.collection.stamina_regen_bonus").get<double>(), 0.1);
    EXPECT_NEAR(player("vip_status.card_bonus").get<double>(), 0.04, 1e-9) << "the payment track adds no cards";
    EXPECT_NEAR(player("vip_status.stamina_regen_bonus").get<double>(), 0.1, 1e-9);
    EXPECT_NEAR(player("vip_status.currency_coef").get<double>(), 1.05, 1e-9) << "the payment track's 5 % stays";
    EXPECT_EQ(number("vip_status.hero_task_bonus"), tasks);

    arrange([](Call& call) { call.set("heroes.total_hero_weight", 100); });
    send("check", {{"type", "hero_tasks"}});
    EXPECT_EQ(number("vip_status.collection"), 2);
}

} // namespace
} // namespace tw::standin
