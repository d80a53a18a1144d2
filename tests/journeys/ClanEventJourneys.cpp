#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/clan/war/quest/EventMemberView.h"
#include "game/gui/core/IGameEffects.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/platform/stat/IStatDataAggregator.h"
#include "support/game/ClanQuests.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

using standin::Json;

class ClanEventJourney : public Journey {
protected:
    /// The clan's quest is over, with its shared reward to claim.
    void startWithFinishedQuest() {
        useProfile("veteran");
        arrangeAFinishedClanQuest(standin());
        start();
    }

    void openFromNavigation(const std::string& entry, const std::string& window) {
        tap("TransitionPanel/clan");
        waitForInterface();
        tap("TransitionPanel/" + entry);
        waitUntil([&] { return topWindowName() == window; });
        waitForInterface();
    }

    bool inputBlocked() { return service<IGameEffects>()->inputBlocked(); }

    /// The bell warden's hunt is over, beaten, with its shared reward waiting; the veteran leads the clan.
    void startWithFinishedBoss() {
        useProfile("veteran");
        standin().editPlayer(
            {{"clan.events_finished",
              {{kFinishedBoss,
                {{"id", kFinishedBoss},
                 {"ident", "bell_warden"},
                 {"value", 620},
                 {"status", "open"},
                 {"started_at", "2026-01-03 12:00:00"},
                 {"ended_at", "2026-01-04 12:00:00"},
                 {"rewards", {{"shared", Json::array({Json::array({"clan_points", kSharedReward})})}}},
                 {"data",
                  {{standin().userId(), {{"diff", 100}, {"count", 1}}}, {"2004", {{"diff", 520}, {"count", 6}}}}}}}}}});
        start();
    }

    static constexpr char kFinishedBoss[] = "event_9";
    static constexpr int kSharedReward = 450;
    /// How long a button that takes another's place lets taps go.
    static constexpr float kSettleSeconds = 0.6f;

    /// The key of the running event of that kind; empty while there is none. The clan's quest runs beside any boss.
    std::string runningEvent(const std::string& ident) {
        const Json events = standin().player("clan.events");
        for (const auto& [key, event] : events.items()) {
            if (event.value("ident", "") == ident) {
                return key;
            }
        }
        return {};
    }
};

TEST_F(ClanEventJourney, TheClanQuestsRewardIsClaimedAndTheInputComesBack) {
    startWithFinishedQuest();
    const int points = standin().player("wealth.clan_points");
    openFromNavigation("clan_quests", "ClanQuestWindow");
    saveShot("clan_quest_finished");
    tap("_claimButton");
    waitUntil(
        [&] { return !standin().player("clan.events_finished").contains(kFinishedClanQuest) && !inputBlocked(); });
    ASSERT_EQ(standin().requests("clan_event_claim_rewards").size(), 1U);
    EXPECT_EQ(standin().requests("clan_event_claim_rewards").front().body.at("args").at("event_ident"), "quest");
    EXPECT_EQ(standin().player("wealth.clan_points"), points + kClanQuestReward);
}

// A claim blocks the input until the clan's events change; a refusal or a lost connection must end the block too.
TEST_F(ClanEventJourney, ARefusedOrCutClaimGivesTheInputBack) {
    startWithFinishedQuest();
    openFromNavigation("clan_quests", "ClanQuestWindow");
    tolerateErrors("event_not_finished");
    standin().refuse("clan_event_claim_rewards", "event_not_finished");
    tap("_claimButton");
    waitUntil([&] { return standin().refusals().size() == 1; });
    waitUntil([&] { return !inputBlocked(); }, 10);

    tolerateErrors("Connection closed");
    tolerateErrors("reconnect");
    standin().stall(standin::Service::Game);
    tap("_claimButton");
    runSeconds(0.5f);
    EXPECT_TRUE(inputBlocked());
    standin().cut(standin::Service::Game);
    standin().stall(standin::Service::Game, false);
    waitUntil([&] { return !inputBlocked(); }, 20);
}

TEST_F(ClanEventJourney, ALeaderStartsTheBossTheClanBeatsItAndClaimsTheReward) {
    startAs("veteran");
    const int points = standin().player("wealth.clan_points");
    openFromNavigation("clan_boss", "BossListWindow");
    saveShot("clan_boss_list");
    // Each row's map button stands beside its boss's picture, not over a corner of it.
    for (const char* boss : {"bell_warden", "admiral_grimkeel"}) {
        const Rect button = RectTransform::of(objectAt(std::string(boss) + "/_showButton"))->screenRect();
        const Rect picture = RectTransform::of(objectAt(std::string(boss) + "/_bossImage"))->screenRect();
        EXPECT_FALSE(button.overlaps(picture)) << boss;
    }
    tap("bell_warden/_activateButton");
    waitUntil([&] { return !runningEvent("bell_warden").empty() && canTap("bell_warden/_fightButton"); });
    ASSERT_EQ(standin().requests("clan_event_activate").size(), 1U);
    EXPECT_EQ(standin().requests("clan_event_activate").front().body.at("args").at("event_ident"), "bell_warden");
    const std::string record = runningEvent("bell_warden");
    // A crewmate has hunted it nearly to the goal of 600; the player's own battle is to finish the job.
    standin().push("hunted", {{"clan.events." + record + ".value", 520},
                              {"clan.events." + record + ".data.2004", {{"diff", 520}, {"count", 6}}}});
    runSeconds(1);

    // The map's button leads to the boss's lair and opens its window.
    tap("bell_warden/_showButton");
    waitUntil([&] { return screenName() == "sc_region_1" && topWindowName().starts_with("BossWindow"); }, 60);
    waitForInterface();
    saveShot("clan_boss_window");
    tap("_statButton");
    waitUntil([&] { return topWindowName() == "BossStatWindow"; });
    waitForInterface();
    saveShot("clan_boss_ranking");
    const List<Ref<EventMemberItem>> ranking = SceneObject::findAllOfType<EventMemberItem>();
    ASSERT_FALSE(ranking.empty());
    EXPECT_TRUE(ranking.front()->object()->findDescendant("_points")->getComponent<Text>()->text().starts_with("520"))
        << "the crewmate who hunted leads";
    pressBack();
    waitUntil([&] { return topWindowName() != "BossStatWindow" && canTap("_fightButton"); });
    waitForInterface();

    tap("_fightButton");
    waitUntil([&] { return canTap("_startBattleButton_affordable"); }, 30);
    waitForInterface();
    EXPECT_FALSE(canTap("_startAutoBattleButton_affordable")) << "no auto-battle against a clan boss";
    tap("_startBattleButton_affordable");
    waitUntil([&] { return screenName() == "BattleScreen"; }, 60);
    // The captain picks the first tactic whenever he is offered a choice.
    for (float waited = 0; topWindowName() != "BattleEndWindow"; waited += 0.5f) {
        ASSERT_LT(waited, 600) << "the battle did not end";
        runSeconds(0.5f);
        if (topWindowName().empty() && SceneObject::findActive("Tactic1") && canTap("Tactic1")) {
            tap("Tactic1");
        }
    }
    waitForInterface();
    saveShot("clan_boss_battle_end");
    ASSERT_EQ(standin().requests("battle_preview").size(), 1U);
    EXPECT_EQ(standin().requests("battle_preview").front().body.at("type"), "clan_event");
    // Its three waves are worth 20, 30 and 50.
    EXPECT_EQ(standin().player("clan.events." + record + ".value"), 520 + 100) << "every wave of the boss fell";
    EXPECT_EQ(standin().player("clan.events." + record + ".data." + standin().userId() + ".diff"), 100);
    const List<EventField> statistics = service<IStatDataAggregator>()->getFields(FieldGroups::BattlePvE);
    const int stage =
        statistics.findIndex([](const EventField& field) { return field.fieldName == "event_result/td16"; });
    ASSERT_GE(stage, 0);
    EXPECT_EQ(statistics[stage].value.text(), "stage_3") << "the battle's statistics count the boss's sets that fell";
    tap("BattleEndWindow/_closeButton");
    waitUntil([&] { return screenName().starts_with("sc_region") && !inputBlocked(); }, 60);

    standin().advance(172800);
    openFromNavigation("clan_boss", "BossListWindow");
    waitUntil([&] { return canTap("bell_warden/_claimButton"); });
    saveShot("clan_boss_finished");
    const int shared = standin().player("clan.events_finished." + record + ".rewards.shared").at(0).at(1);
    tap("bell_warden/_claimButton");
    waitUntil([&] { return standin().requests("clan_event_claim_rewards").size() == 1 && !inputBlocked(); });
    EXPECT_EQ(standin().requests("clan_event_claim_rewards").front().body.at("args").at("event_ident"), "bell_warden");
    waitUntil([&] { return !standin().player("clan.events_finished").contains(record); });
    EXPECT_EQ(standin().player("wealth.clan_points").get<int>(), points + shared);
}

/// Quick taps on a beaten boss's claim, its answer held for so many seconds of the server's clock.
class QuickBossClaims : public ClanEventJourney, public testing::WithParamInterface<int> {};

// Four taps 0.1 s apart. Answered at once, the boss is available again under the later taps, with its start where the
// claim stood: they must not start the clan's next hunt. Answered late, the later taps find the claim still there: they
// must not claim again, and the server's refusal of a second claim would read as a failure of the one it paid. Once it
// has settled, the start takes its tap.
TEST_P(QuickBossClaims, ClaimOnceAndStartNothing) {
    constexpr float kBetweenTaps = 0.1f;
    startWithFinishedBoss();
    openFromNavigation("clan_boss", "BossListWindow");
    const int points = standin().player("wealth.clan_points");
    saveShot("clan_boss_beaten");
    const Vec2 claim = pointOn("bell_warden/_claimButton");
    if (GetParam() > 0) {
        standin().delay("clan_event_claim_rewards", GetParam());
    }
    for (int taps = 0; taps < 4; ++taps) {
        tapAt(claim);
        runSeconds(kBetweenTaps);
    }
    waitUntil([&] { return canTap("bell_warden/_activateButton"); });
    runSeconds(2);
    EXPECT_EQ(standin().requests("clan_event_claim_rewards").size(), 1U);
    EXPECT_EQ(standin().player("wealth.clan_points").get<int>(), points + kSharedReward);
    EXPECT_TRUE(standin().requests("clan_event_activate").empty()) << "no hunt started";
    EXPECT_TRUE(standin().refusals().empty());
    EXPECT_TRUE(runningEvent("bell_warden").empty());
    EXPECT_EQ(topWindowName(), "BossListWindow");

    tap("bell_warden/_activateButton");
    waitUntil([&] { return !runningEvent("bell_warden").empty(); });
    EXPECT_EQ(standin().requests("clan_event_activate").size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(AnsweredAtOnceOrLate, QuickBossClaims, testing::Values(0, 1));

// Quick taps on a boss's start over a slow line start one hunt: the later taps come before the answer, and the server
// would refuse a second start of a hunt already under way.
TEST_F(ClanEventJourney, QuickTapsOnABosssStartStartOneHunt) {
    constexpr float kBetweenTaps = 0.1f;
    startAs("veteran");
    openFromNavigation("clan_boss", "BossListWindow");
    const Vec2 start = pointOn("bell_warden/_activateButton");
    // Whole seconds on the stand-in's clock: two, so that the answer comes after the last tap.
    standin().delay("clan_event_activate", 2);
    for (int taps = 0; taps < 3; ++taps) {
        tapAt(start);
        runSeconds(kBetweenTaps);
    }
    waitUntil([&] { return !runningEvent("bell_warden").empty() && canTap("bell_warden/_fightButton"); });
    runSeconds(2);
    EXPECT_EQ(standin().requests("clan_event_activate").size(), 1U);
    EXPECT_TRUE(standin().refusals().empty());
}

TEST_F(ClanEventJourney, WithEveryBossInReachTheListHasNoTabsAndEveryEnemyOpensItsScreen) {
    startAs("veteran");
    openFromNavigation("clan_boss", "BossListWindow");
    EXPECT_FALSE(objectAt("BossListWindow")->findDescendant("Tabs")->activeSelf())
        << "with every boss within reach there are no tabs to choose from";
    tap("bell_warden/_activateButton");
    waitUntil([&] { return canTap("bell_warden/_showButton"); });
    tap("bell_warden/_showButton");
    waitUntil([&] { return screenName() == "sc_region_1" && topWindowName().starts_with("BossWindow"); }, 60);
    waitForInterface();
    const List<Ref<HeroPortrait>> cards = objectAt("_enemiesList")->getComponentsInChildren<HeroPortrait>();
    ASSERT_EQ(cards.count(), 3) << "two hidden waves and the boss";
    tap(cards.back()->object());
    runSeconds(0.5f);
    press("_infoButton");
    waitUntil([&] { return screenName() == "HeroInfoScreen"; });
    waitForInterface();
    pressBack();
    waitUntil([&] { return screenName() == "sc_region_1" && topWindowName().starts_with("BossWindow"); });
}

// Between the preparation's close and the battle screen the window queue is held; the hunt's end there frees it.
TEST_F(ClanEventJourney, AHuntThatEndsBeforeTheBattleScreenFreesTheWindowQueue) {
    startAs("veteran");
    openFromNavigation("clan_boss", "BossListWindow");
    tap("bell_warden/_activateButton");
    waitUntil([&] { return !runningEvent("bell_warden").empty() && canTap("bell_warden/_fightButton"); });
    const std::string record = runningEvent("bell_warden");
    // The fight has taken the start's place, and lets a tap meant for the start go for a moment.
    runSeconds(kSettleSeconds);
    tap("bell_warden/_fightButton");
    waitUntil([&] { return canTap("_startBattleButton_affordable"); });
    waitForInterface();
    standin().delay("battle_start", 5);
    tap("_startBattleButton_affordable");
    waitUntil([&] { return standin().requests("battle_start").size() == 1; });
    Json finished = standin().player("clan.events." + record);
    finished["rewards"] = {{"shared", Json::array()}};
    standin().push("clan_event_over",
                   {{"-clan.events." + record, nullptr}, {"clan.events_finished." + record, finished}});
    waitUntil([&] { return showsText("The boss hunt is over."); });
    waitForInterface();
    tap("MessageBoxWindow/okButton");
    waitUntil([&] { return topWindowName().empty() && !inputBlocked(); });
    runSeconds(6);
    EXPECT_NE(screenName(), "BattleScreen") << "the start's late answer must not open the battle";
    EXPECT_FALSE(inputBlocked());
}

} // namespace
} // namespace tw
