/*
 * Checks the requests that carry a battle to the server and what is made of the answers. The tests
 * call BattleServer, play the server's part with answer, refuse or push, and then look at the
 * request sent, the reward handed to the callback or the current battle id. One fixture uses the
 * game's own services; the other swaps in a booster model that opens boosters on the spot, so
 * their rewards can be followed into the finish. An answer has to come after the call it belongs
 * to, and the id given by a preview is the one a later finish sends.
 */
#include "game/battle/engine/result/BattleServer.h"

#include "game/battle/engine/generator/BattleGenerator.h"
#include "game/battle/engine/model/BattleModel.h"
#include "game/battle/engine/model/IBattleParameters.h"
#include "game/battle/engine/result/BattleResult.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/rewards/BoosterWrapper.h"
#include "game/data/rewards/IBoosterScreenModel.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/server/ServerEventsName.h"
#include "game/server/requests/BattleRequests.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

// Starts a game whose player owns 10 gold, then has the container build the server object, so its
// dependencies come from that running game.
class BattleRequests : public ScriptedScreenTest {
protected:
    BattleRequests() {
        startGame("{'wealth': {'gold': 10}}");
        battle = IoCHelper::instantiate<BattleServer>();
    }

    Ptr<BattleServer> battle;
};

/// Opens each booster at once with the reward it is given.
struct OpenedBoosters final : IBoosterScreenModel {
    // The members that do nothing or return null just satisfy the interface. Opening by id is the
    // one path that does any work.
    void Dispose() override {}
    Ptr<PlayerHero> heroFromInventory(const std::string&) const override { return nullptr; }
    Ptr<BoosterWrapper> getBoosterWrapper(const std::string& id) override {
        const auto booster = make<BoosterWrapper>();
        booster->boosterId = id;
        return booster;
    }
    void showArrived(List<Ptr<BoosterWrapper>>) override {}
    void openBooster(const Ptr<BoosterWrapper>&, OnOpened, OnError) override {}
    void openBooster(const std::string& id, OnOpened onDone, OnError) override {
        const Ptr<BoosterWrapper> booster = getBoosterWrapper(id);
        booster->isOpened = true;
        // The reward is held back under a handle instead of being paid out at once, so a test can
        // see later which handles were disposed and which still wait.
        booster->handle = service<IRecompenseAccruer>()->holdBack(Json::parse(rewards.get(id)));
        opened.push_back(booster);
        onDone(booster);
    }

    StringMap<std::string> rewards;
    List<Ptr<BoosterWrapper>> opened;
};

// The booster model is put into the container before the game starts and before the server object
// is built, so both find this one when they ask for it. The member initialisers run ahead of the
// constructor's body, so it already exists by then.
class BattleRewards : public ScriptedScreenTest {
protected:
    BattleRewards() {
        ioc().replace<IBoosterScreenModel>(boosters);
        startGame();
        battle = IoCHelper::instantiate<BattleServer>();
    }

    Ptr<OpenedBoosters> boosters = make<OpenedBoosters>();
    Ptr<BattleServer> battle;
};

// Two of the three boosters hold gear and one holds gold, which tells apart what is moved into the
// finish's reward from what is left to its booster.
TEST_F(BattleRewards, GearFromTheFinishsBoostersJoinsItsRewardTheLaterBoosterFirst) {
    boosters->rewards.set("bag_sailor", "{'inventory.by_type': {'gear': {'+tidewell_blade:1': 1}}}");
    boosters->rewards.set("chest_doubloons", "{'wealth': {'+gold': 7}}");
    boosters->rewards.set("bag_quartermaster", "{'inventory.by_type': {'gear': {'+tidewell_coat:2': 1}}}");
    Ptr<RecompenseHandle> reward;
    battle->sendFinishBattle(make<BattleResult>(), [&](const Ptr<RecompenseHandle>& handle) { reward = handle; });
    server().answer("battle_finish", "{'wealth': {'+gold': 25}, 'inventory.by_type': {'booster': "
                                     "{'+bag_sailor': 1, '+chest_doubloons': 1, '+bag_quartermaster': 1}}}");

    ASSERT_TRUE(reward);
    // Still the 25 of the finish itself: the 7 gold from chest_doubloons is not added.
    EXPECT_EQ(reward->recompense->gold, 25);
    List<std::string> gear;
    for (const auto& [id, count] : reward->recompense->inventory) {
        if (id.starts_with("tidewell")) {
            gear.push_back(id);
        }
    }
    // bag_quartermaster comes last in the answer, so its coat stands ahead of the blade from
    // bag_sailor.
    EXPECT_THAT(gear, testing::ElementsAre("tidewell_coat:2", "tidewell_blade:1"));
    ASSERT_EQ(boosters->opened.count(), 3);
    // The handles of the two gear boosters are disposed, as their content has joined the reward.
    // The gold booster keeps its handle and is the one the accruer still lists.
    EXPECT_TRUE(boosters->opened[0]->handle->disposed);
    EXPECT_FALSE(boosters->opened[1]->handle->disposed);
    EXPECT_TRUE(boosters->opened[2]->handle->disposed);
    const Ptr<IRecompenseAccruer> accruer = service<IRecompenseAccruer>();
    ASSERT_EQ(accruer->boosterHandlers().count(), 1);
    EXPECT_EQ(accruer->boosterHandlers()[0], boosters->opened[1]);
}

// Needs no game, as the id is read straight from the JSON.
TEST(BattleId, ComesFromTheBattleEntryWhereverItStands) {
    // The entry counts as "battle", "+battle" or "=battle", but the b1 under "-battle" is passed
    // over. Without such an entry the first object is used, so b3 wins over b4. If that object is
    // empty the id is empty too, and the search does not go on to b4.
    const std::pair<const char*, const char*> cases[] = {
        {"{'n': 1, 'battle': {'b2': {}}}", "b2"},
        {"{'wealth': {'gold': 1}, '+battle': {'b2': {}}}", "b2"},
        {"{'-battle': {'b1': 1}, '=battle': {'b2': {}}}", "b2"},
        {"{'n': 1, 'other': {'b3': {}}, 'last': {'b4': {}}}", "b3"},
        {"{'other': {}, 'last': {'b4': {}}}", ""},
        {"{'n': 1}", ""},
    };
    for (const auto& [diff, id] : cases) {
        EXPECT_EQ(BattleServer::getBattleId(Json::parse(diff)), id) << diff;
    }
}

// Runs preview, start and finish in turn, and the finish must name b7, the id that came with the
// preview.
TEST_F(BattleRequests, CarryThePreviewsIdAndTheTotals) {
    battle->requestBattle("pve", {}, {});
    server().answer("battle_preview", "{'battle': {'b7': {}}}");
    battle->sendStartBattle(true, {}, {});
    server().answer("battle_start");

    // Nearly every total gets a number of its own, so two that changed places in the request would
    // show. The flawless victory and the sets killed travel as a pair, here [1,2], just before the
    // turn count.
    const auto result = make<BattleResult>();
    result->isWin = true;
    result->qteWinCount = 1;
    result->qteFreeAttackCount = 2;
    result->dmg = 3;
    result->dmg_taken = 4;
    result->heal = 5;
    result->enemy_killed = {1, 0};
    result->team_killed = {0};
    result->flawless_victory = 1;
    result->enemySetKilled = 2;
    result->turn_count = 9;
    result->reason = BattleReason::Suspend;
    result->extended_params.counters.set("crit_deal", 2);
    int gold = 0;
    battle->sendFinishBattle(result, [&](const Ptr<RecompenseHandle>& handle) { gold = handle->recompense->gold; });
    const std::string sent = server().lastRequest("battle_finish").dump();
    for (const char* part :
         {"\"b7\"", "[1,2,3,4,5,[1,0],[0],[1,2],9,\"suspend\"]", "\"crit_deal\":2", "\"result\":1"}) {
        EXPECT_THAT(sent, testing::HasSubstr(part));
    }
    server().answer("battle_finish", "{'+wealth': {'gold': 25}}");
    // The handle carries what the finish gave, 25, and not the 35 the player would then own.
    EXPECT_EQ(gold, 25);
}

// The finish is sent with an empty callback, so the refusal can be noticed just through the event,
// which must come exactly once.
TEST_F(BattleRequests, ARefusedFinishIsAConnectionError) {
    int errors = 0;
    service<IEventDispatcher>()->addEventListener(ServerEventsName::ConnectionError, [&] { ++errors; });
    battle->sendFinishBattle(make<BattleResult>(), {});
    server().refuse("battle_finish", "no_battle");
    settle();
    EXPECT_EQ(errors, 1);
}

// The second request replaces the first one's callback, and the first push uses it up. The second
// push calls nobody but still changes the current battle id to w2.
TEST_F(BattleRequests, APushedPreviewReachesTheLatestCallerOnce) {
    std::string calls;
    battle->requestBattleASYNC("clan_war", {}, [&](const Json&) { calls += "first"; });
    battle->requestBattleASYNC("clan_war", {}, [&](const Json&) { calls += "second"; });
    server().push("clan_war_get_enemy", "{'battle': {'w1': {}}}");
    server().push("clan_war_get_enemy", "{'battle': {'w2': {}}}");
    EXPECT_EQ(calls, "second");
    EXPECT_EQ(battle->currentBattleId(), "w2");
}

// Fails if the container cannot supply something the generator or the model depends on. The
// duration read at the end shows that the model was given the loaded tuning.
TEST_F(BattleRequests, TheContainerBuildsABattleOnTheSampleTuning) {
    EXPECT_TRUE(IoCHelper::instantiate<BattleGenerator>());
    const auto model = IoCHelper::instantiate<BattleModel>();
    EXPECT_EQ(model->battleParameters()->parameters()->gestures.at("click")->duration, 1.4f);
}

} // namespace
} // namespace tw
