#include "gallery/Gallery.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/store/BattlePass.h"
#include "game/store/battlepass/BattlePassPresenter.h"
#include "game/store/rewards/DailyRewardPresenter.h"

namespace tw {
namespace {

/// An open goal of the season at its place in the list, twelve to reach, with the rewards of both passes.
standin::Json battlePassGoal(int position, int counter) {
    return standin::Json{{"position", position},
                         {"counter", counter},
                         {"value", 12},
                         {"is_claimed", 0},
                         {"reroll_price", standin::Json::array({standin::Json::array({"premium", 10})})},
                         {"rewards", standin::Json::array({standin::Json::array({"battle_pass_points", 25})})},
                         {"vip_rewards", standin::Json::array({standin::Json::array({"premium", 15})})}};
}

} // namespace

GALLERY(BattlePassWindow) {
    IoCHelper::instantiate<BattlePassPresenter>()->show();
}

// Goals of the kinds that the veteran's season lacks: blocks, critical hits, extra blows and a tactic.
GALLERY_VARIANT(BattlePassWindow, OtherGoals) {
    standin().push("battle_pass_update", {{"=battle_pass.goals",
                                           {{"block_done", battlePassGoal(1, 3)},
                                            {"crit_deal", battlePassGoal(2, 12)},
                                            {"free_attack_done", battlePassGoal(3, 0)},
                                            {"tactics_activate|dead_reckoning", battlePassGoal(4, 7)}}}});
    runUntil([] { return service<IPlayerState>()->state()->battle_pass->goals.contains("block_done"); });
    IoCHelper::instantiate<BattlePassPresenter>()->show();
}

// Goals qualified by a faction and by a rarity, which the texts do not name: each reads as its kind, with the qualifier
// in its description. These are the longest descriptions with a qualifier in several languages.
GALLERY_VARIANT(BattlePassWindow, QualifiedGoals) {
    standin().push("battle_pass_update", {{"=battle_pass.goals",
                                           {{"block_done|tidewell", battlePassGoal(1, 2)},
                                            {"free_attack_done|spanish", battlePassGoal(2, 2)},
                                            {"ability_activate|spanish", battlePassGoal(3, 2)},
                                            {"crit_deal|legendary", battlePassGoal(4, 2)}}}});
    runUntil([] { return service<IPlayerState>()->state()->battle_pass->goals.contains("block_done|tidewell"); });
    IoCHelper::instantiate<BattlePassPresenter>()->show();
}

// The golden pass bought: its rewards open, and every goal shows what the pass adds.
GALLERY_VARIANT(BattlePassWindow, Golden) {
    const std::int64_t now = standin().now();
    standin().push("battle_pass_update",
                   {{"battle_pass", {{"vip", {{"on", 1}, {"started_at", now}, {"expire_at", now + 30 * 24 * 3600}}}}}});
    runUntil([] { return service<IPlayerState>()->state()->battle_pass->vip->on == 1; });
    IoCHelper::instantiate<BattlePassPresenter>()->show();
}

// The season's reward claimed without the golden pass: the pass is complete, and its golden rewards stay locked.
GALLERY_VARIANT(BattlePassWindow, ClaimedWithoutGolden) {
    standin().push("battle_pass_update", {{"battle_pass", {{"is_claimed", 1}}}});
    runUntil([] { return service<IPlayerState>()->state()->battle_pass->is_claimed == 1; });
    IoCHelper::instantiate<BattlePassPresenter>()->show();
}

GALLERY(DailyRewardListWindow) {
    IoCHelper::instantiate<DailyRewardPresenter>();
}

} // namespace tw
