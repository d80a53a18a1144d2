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

} // namespace
} // namespace tw::standin
