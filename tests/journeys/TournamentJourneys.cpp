#include "engine/device/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/chat/taunts/TauntBubble.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/player/PlayerWealth.h"
#include "game/data/pvp/GOTournaments.h"
#include "game/events/tournaments/TournamentBattle.h"
#include "game/events/tournaments/TournamentInfoWindow.h"
#include "game/events/tournaments/TournamentUser.h"
#include "game/events/tournaments/TournamentWrapper.h"
#include "game/gui/controls/badges/NotificationWidget.h"
#include "game/gui/controls/progress/RatingChange.h"
#include "game/gui/core/navigation/TransitionPanel.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/server/IServerTime.h"
#include "standin/StandIn.h"
#include "standin/rules/Call.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

constexpr char kEnter[] = "TournamentPreviewWindow/_enterButton_affordable";
constexpr char kClaimToast[] = "The tournament is over: claim your prize.";
/// Long enough for a queued toast to come in on the map.
constexpr float kToastSeconds = 6;

class TournamentJourney : public Journey {
protected:
    void openTournaments() {
        tap("TransitionPanel/pvp");
        waitForInterface();
        tap("_subPanel/tournaments");
        waitUntil([&] { return topWindowName().starts_with("Tournament"); });
        waitForInterface();
    }

    void pastTheLessons() {
        useProfile("newcomer");
        standin().editPlayer({{"quests.completed.quest_tutorial", "1"},
                              {"quests.completed.quest_tutorial_shop", "1"},
                              {"flags.tutorial_finished", 1}});
    }

    int requestsOf(const std::string& command) { return int(standin().requests(command).size()); }

    void openDefenders() {
        tap("TransitionPanel/pvp");
        waitForInterface();
        tap("_subPanel/defenders");
        waitUntil([&] { return topWindowName() == "DefendersWindow"; });
        waitForInterface();
    }

    /// Out goes the first of the team, in comes the first hero who is not in it.
    void changeTheFirstDefender() {
        tap("DefendersWindow/prepareDefendersButton");
        waitUntil([&] { return topWindowName() == "PrepareDefendersWindow"; });
        waitForInterface();
        tap(objectAt("PrepareDefendersWindow/teamList")->children().front());
        runSeconds(0.5f);
        for (const Ref<SceneObject>& card : objectAt("PrepareDefendersWindow/scrollRect/_content")->children()) {
            if (card->activeSelf() && !card->findDescendant("SelectedTick")) {
                tap(card);
                break;
            }
        }
        runSeconds(0.5f);
    }

    /// Only objects in view are found.
    bool shown(const std::string& path) {
        try {
            return bool(objectAt(path));
        } catch (const std::exception&) {
            return false;
        }
    }

    /// The server opens the next run of the regatta.
    void newRun() {
        standin().act("next run",
                      [](standin::Call& call) { call.set("tournaments.available.regatta.start", call.now()); });
        runSeconds(0.5f);
    }

    bool rowBadged(const std::string& row) {
        const List<Ref<NotificationWidget>> badges =
            objectAt("_subPanel/" + row)->getComponentsInChildren<NotificationWidget>();
        return badges.any([](const Ref<NotificationWidget>& badge) { return badge->object()->activeInHierarchy(); });
    }

    /// The regatta that the player has entered now ends in so many seconds by the client's clock of the server. Each
    /// answer moves that clock by a share of its difference from the server's, so the change is made just after it has
    /// turned a second, and made again until its own answer has not moved the end out of that second.
    void endTheRegattaIn(int seconds) {
        constexpr std::int64_t kRegattaSeconds = 8 * 3600;
        const Ptr<IServerTime> clock = service<IServerTime>();
        for (int attempt = 0; attempt < 5; ++attempt) {
            const std::int64_t second = clock->nowTimestamp();
            waitUntil([&] { return clock->nowTimestamp() != second; });
            const std::int64_t start = clock->nowTimestamp() + seconds - kRegattaSeconds;
            standin().act("the end draws near",
                          [start](standin::Call& call) { call.set("tournaments.active.regatta.start", start); });
            waitUntil([&] {
                const Ptr<GOTournamentActive> regatta =
                    service<IPlayerState>()->state()->tournaments->active.get("regatta");
                return regatta && regatta->start == start;
            });
            if (start + kRegattaSeconds - clock->nowTimestamp() == seconds) {
                return;
            }
        }
        FAIL() << "the client's clock of the server does not settle";
    }

    /// The entered regatta ends while its window is open: the window turns to the claim of its prize.
    void finishTheRegattaWhileItsWindowIsOpen() {
        startAs("veteran");
        openTournaments();
        tap(kEnter);
        waitUntil([&] { return topWindowName() == "TournamentInfoWindow"; });
        waitForInterface();
        standin().advance(8 * 3600);
        runSeconds(10);
        waitUntil([&] { return topWindowName() == "TournamentPreviewWindow"; });
        waitForInterface();
    }

    /// Whether the toast that asks for the claim comes within the seconds given, back on the map.
    bool claimToastComesWithin(float seconds) {
        constexpr float kLook = 0.1f;
        for (float waited = 0; waited < seconds; waited += kLook) {
            if (showsText(kClaimToast)) {
                return true;
            }
            runSeconds(kLook);
        }
        return false;
    }

    /// From the standings to the preparation of an attack on that row's captain.
    void prepareAttackOn(const std::string& userId) {
        tap("TournamentInfoWindow/User_" + userId + "/_attackButton");
        waitUntil([&] { return canTap("_startAutoBattleButton_affordable"); });
        waitForInterface();
    }

    /// The rows of the standings, top first, as "<user id>" with a "*" on the one that can be attacked.
    List<std::string> standings() {
        List<std::string> rows;
        for (const Ref<SceneObject>& child : objectAt("TournamentInfoWindow/_usersGroup/_content")->children()) {
            const Ref<TournamentUser> row = child->getComponent<TournamentUser>();
            if (row && child->activeSelf() && row->data()) {
                rows.push_back(row->data()->userId + (row->data()->isAttackable ? "*" : ""));
            }
        }
        return rows;
    }
};

// The world runs its tournament by itself, but a newcomer is not let in before the level that it asks: the row is
// locked and says which level opens it, and a new run calls nobody there. At that level the row opens, and the next
// run is announced.
TEST_F(TournamentJourney, ANewcomerFindsTheTournamentsLockedUntilTheLevelTheyAsk) {
    pastTheLessons();
    start();
    EXPECT_TRUE(standin().player("tournaments.available").contains("regatta"));
    newRun();
    tap("TransitionPanel/pvp");
    waitForInterface();
    EXPECT_FALSE(rowBadged("tournaments"));
    tap("_subPanel/tournaments");
    runSeconds(1);
    saveShot("TournamentNewcomer");
    EXPECT_TRUE(showsText("Unlocks at level 8."));
    EXPECT_FALSE(topWindowName().starts_with("Tournament"));

    standin().editPlayer({{"=level", 8}});
    relaunch();
    waitUntil([&] { return standin().player("flags").value("pvp_tournaments_lock", 1) == 0; });
    waitForInterface();
    for (int presses = 0; presses < 5 && !topWindowName().empty(); ++presses) {
        pressBack(); // the level's news
        waitForInterface();
    }
    newRun();
    tap("TransitionPanel/pvp");
    waitForInterface();
    EXPECT_TRUE(rowBadged("tournaments"));
    tap("_subPanel/tournaments");
    waitUntil([&] { return topWindowName() == "TournamentPreviewWindow"; });
    waitForInterface();
    EXPECT_FALSE(showsText("Unlocks at level 8"));
    EXPECT_TRUE(shown("TournamentPreviewWindow/_enterButton_affordable") ||
                shown("TournamentPreviewWindow/_enterButton_unaffordable"));
}

// A refused entry gives the button back at once, so the player may try again.
TEST_F(TournamentJourney, ARefusedEntryGivesTheEnterButtonBack) {
    startAs("veteran");
    standin().refuse("tournament_enter", "tournament_not_available");
    tolerateErrors("tournament_not_available");
    openTournaments();
    ASSERT_EQ(topWindowName(), "TournamentPreviewWindow");
    tap(kEnter);
    waitUntil([&] { return !standin().refusals().empty(); });
    dismissRefusal();
    EXPECT_TRUE(objectAt(kEnter)->getComponent<Button>()->interactable());
    EXPECT_FALSE(objectAt("TournamentPreviewWindow")->findDescendant("_enterWaiting")->activeSelf());

    tap(kEnter);
    waitUntil([&] { return topWindowName() == "TournamentInfoWindow"; });
    EXPECT_EQ(requestsOf("tournament_enter"), 2);
}

// The enter button waits for the answer, which a server may lose with the connection up: it is given up at the bound of
// a request, the player is offered the way back, and the entry is paid once and shows as the server has it.
TEST_F(TournamentJourney, AnEntryWhoseAnswerIsLostOffersTheWayBackAndIsPaidOnce) {
    constexpr float kMostSeconds = 31;
    startAs("veteran");
    openTournaments();
    const std::int64_t gold = standin().player("wealth.gold").get<std::int64_t>();
    tolerateErrors("given up");
    tolerateErrors("Restarting");
    standin().loseAnswer("tournament_enter");
    tap(kEnter);
    waitUntil([&] { return requestsOf("tournament_enter") == 1; });
    ASSERT_EQ(standin().player("wealth.gold").get<std::int64_t>(), gold - 1000);

    comeBackAfterTheLoss(kMostSeconds);
    EXPECT_EQ(requestsOf("tournament_enter"), 1);
    EXPECT_EQ(standin().player("wealth.gold").get<std::int64_t>(), gold - 1000) << "paid once";
    EXPECT_EQ(service<IPlayerState>()->state()->wealth->gold, gold - 1000);
    openTournaments();
    waitUntil([&] { return topWindowName() == "TournamentInfoWindow"; });
}

// Three quick taps on the claim of a finished tournament claim it once and enter nothing: the answer comes at once,
// the next run's entry takes the claim's place, and a tap meant for the claim must not pay for it. The server's refusal
// of a second claim would read as a failure of the one it paid.
TEST_F(TournamentJourney, ATripleTapClaimsThePrizeOnceAndEntersNothing) {
    constexpr float kBetweenTaps = 0.1f;
    finishTheRegattaWhileItsWindowIsOpen();
    const std::int64_t gold = standin().player("wealth.gold").get<std::int64_t>();
    const Vec2 claim = pointOn("TournamentPreviewWindow/_claimButton");
    for (int taps = 0; taps < 3; ++taps) {
        tapAt(claim);
        runSeconds(kBetweenTaps);
    }
    EXPECT_TRUE(canTap(kEnter)) << "the next run's entry stands where the claim was";
    runSeconds(2);
    EXPECT_EQ(requestsOf("tournament_claim_rewards"), 1);
    EXPECT_EQ(requestsOf("tournament_enter"), 1) << "the first run's entry alone";
    EXPECT_TRUE(standin().player("tournaments.rewards").empty());
    EXPECT_TRUE(standin().refusals().empty());
    EXPECT_GT(standin().player("wealth.gold").get<std::int64_t>(), gold) << "paid the prize, took no entry";
    EXPECT_EQ(topWindowName(), "TournamentPreviewWindow");

    // Once it has settled the entry takes its tap.
    tap(kEnter);
    waitUntil([&] { return topWindowName() == "TournamentInfoWindow"; });
    EXPECT_EQ(requestsOf("tournament_enter"), 2);
}

// The toast that asks for the claim was queued as the tournament ended in its open window. Claimed there, the prize
// leaves nothing to ask for, and the toast never comes; left unclaimed, the toast comes once the map is free.
TEST_F(TournamentJourney, TheClaimToastComesOnlyWhileThePrizeWaits) {
    finishTheRegattaWhileItsWindowIsOpen();
    tap("TournamentPreviewWindow/_claimButton");
    waitUntil([&] { return standin().player("tournaments.rewards").empty(); });
    tolerateErrors("no viewable tournaments found");
    tap("TournamentPreviewWindow/_closeButton");
    waitUntil([&] { return topWindowName().empty(); });
    EXPECT_FALSE(claimToastComesWithin(kToastSeconds));
}

TEST_F(TournamentJourney, TheClaimToastComesWhenThePrizeIsLeftUnclaimed) {
    finishTheRegattaWhileItsWindowIsOpen();
    tap("TournamentPreviewWindow/_closeButton");
    waitUntil([&] { return topWindowName().empty(); });
    EXPECT_TRUE(claimToastComesWithin(kToastSeconds));
    runSeconds(0.5f);
    saveShot("TournamentClaimToast");
    EXPECT_FALSE(standin().player("tournaments.rewards").empty());
}

TEST_F(TournamentJourney, TheCaptainEntersAttacksTheRowAboveAndClaimsThePrize) {
    startAs("veteran");
    openTournaments();
    const std::int64_t gold = standin().player("wealth.gold").get<std::int64_t>();
    tap(kEnter);
    waitUntil([&] { return topWindowName() == "TournamentInfoWindow"; });
    waitForInterface();
    EXPECT_EQ(standin().player("wealth.gold").get<std::int64_t>(), gold - 1000);
    EXPECT_THAT(standings(), testing::ElementsAre("2001", "2002", "2003", "2004*", "1001"));
    tap("TournamentInfoWindow/_tooltipButton");
    waitUntil([&] { return showsText("Crews of a power of"); });
    saveShot("TournamentInfoTooltip");
    tap("TournamentInfoWindow/TitlePlate");
    runSeconds(0.5f);

    // The taunts of the captains take turns in bubbles beside their pictures.
    waitUntil([&] { return showsText("The toll is everything you own.") || showsText("Ahoy! Mind the paintwork."); });

    tap("TournamentInfoWindow/User_2004/_attackButton");
    waitUntil([&] { return canTap("_startAutoBattleButton_affordable"); });
    waitForInterface();
    tap("_startAutoBattleButton_affordable");
    waitUntil([&] { return topWindowName() == "BattleEndWindow"; }, 240);
    waitForInterface();
    runSeconds(3);
    EXPECT_EQ(requestsOf("battle_start"), 1);
    tap("BattleEndWindow/_closeButton");
    waitUntil([&] { return topWindowName() == "TournamentInfoWindow"; }, 120);
    waitForInterface();
    EXPECT_THAT(standings(), testing::ElementsAre("2001", "2002", "2003*", "1001", "2004"));
    EXPECT_TRUE(objectAt("TournamentInfoWindow/User_1001/_upArrow")->activeInHierarchy());
    EXPECT_FALSE(objectAt("TournamentInfoWindow/User_2003")->findDescendant("_upArrow")->activeSelf());
    EXPECT_EQ(standin().player("rating.player"), 1475);
    EXPECT_FALSE(showsText("+25")) << "the rating waits for the map";

    // The log shows the duel: the captain on the left against the rival, an attack won.
    tap("TournamentInfoWindow/_tabPanel/Battles");
    waitForInterface();
    EXPECT_TRUE(showsText("WON"));
    const Ref<SceneObject> duel =
        objectAt("TournamentInfoWindow/_battlesGroup")
            ->getComponentsInChildren<TournamentBattle>()
            .find([](const Ref<TournamentBattle>& row) { return row->object()->activeSelf(); })
            ->object()
            ->findDescendant("_backgrounds");
    EXPECT_FLOAT_EQ(duel->transform()->localEulerAngles().z, 0) << "an attack is not turned round";
    EXPECT_EQ(duel->findDescendant("_leftBackground")->getComponent<Image>()->color(), GUIConstant::ColorAction());
    EXPECT_TRUE(showsText("Barnacle Bess"));
    tap("TournamentInfoWindow/_tabPanel/Captains");

    // At the end the place waits to be claimed.
    // The server's clock moves on to the tournament's end: eight hours of frames would take far longer to play.
    standin().advance(8 * 3600);
    runSeconds(10);
    waitUntil([&] { return topWindowName() == "TournamentPreviewWindow"; });
    waitForInterface();
    saveShot("TournamentFinished");
    // The captain ends fourth, whose place holds 1 500 gold; the veteran's patron level adds 5 %, shown and paid.
    EXPECT_TRUE(showsText("1 575"));
    const std::int64_t goldBeforeClaim = standin().player("wealth.gold").get<std::int64_t>();
    tap("TournamentPreviewWindow/_claimButton");
    waitUntil(
        [&] { return requestsOf("tournament_claim_rewards") == 1 && standin().player("tournaments.rewards").empty(); });
    EXPECT_EQ(standin().player("wealth.gold").get<std::int64_t>(), goldBeforeClaim + 1575);

    // Back on the map the rating rises from where it stood before the duel. The claimed tournament is gone, and the
    // window that still shows it says so in the log.
    tolerateErrors("no viewable tournaments found");
    tap("TournamentPreviewWindow/_closeButton");
    waitUntil([&] { return showsText("+25"); });
    EXPECT_TRUE(showsText("1 450"));
    runSeconds(0.4f);
    saveShot("RatingRises");
}

// The rating won waits, as the toasts do, while a list of the navigation bar is open (here the quests'), and comes once
// it has gone: it stood over the list's first row.
TEST_F(TournamentJourney, TheRatingWaitsForTheQuestMenuToClose) {
    startAs("veteran");
    waitForInterface();
    const int rating = standin().player("rating.player").get<int>();
    press("TransitionPanel/quest");
    ASSERT_TRUE(canTap("TransitionPanel/daily_quests"));
    standin().act("a tournament won", [rating](standin::Call& call) { call.set("rating.player", rating + 25); });
    waitUntil([&] { return service<IPlayerState>()->state()->rating->player == rating + 25; });
    runSeconds(3);
    EXPECT_TRUE(SceneObject::findAllOfType<widgets::RatingChange>().empty());
    EXPECT_FALSE(showsText("+25"));

    tap("TransitionPanel/quest_Selected");
    waitUntil([&] { return showsText("+25"); }, 3);
    EXPECT_FALSE(canTap("TransitionPanel/daily_quests"));
}

// The rating shown goes at once when a list of the navigation bar opens over it (here the clan's), as a toast does: it
// would stand over the list's first row.
TEST_F(TournamentJourney, TheRatingShownGoesOnceAListOpensOverIt) {
    startAs("veteran");
    waitForInterface();
    const int rating = standin().player("rating.player").get<int>();
    standin().act("a tournament won", [rating](standin::Call& call) { call.set("rating.player", rating + 25); });
    waitUntil([&] { return showsText("+25"); }, 5);
    tap("TransitionPanel/clan");
    runFrames(2);
    ASSERT_TRUE(TransitionPanel::anyListOpen());
    EXPECT_TRUE(SceneObject::findAllOfType<widgets::RatingChange>().empty());
    EXPECT_FALSE(showsText("+25"));
}

// Less than five minutes before the end an attack asks first, as the end would cut the battle off: Cancel starts
// nothing, OK starts it. With five minutes left the attack goes out unasked.
TEST_F(TournamentJourney, AnAttackInTheLastFiveMinutesAsksFirst) {
    startAs("veteran");
    openTournaments();
    tap(kEnter);
    waitUntil([&] { return topWindowName() == "TournamentInfoWindow"; });
    waitForInterface();
    prepareAttackOn("2004");
    for (const char* answer : {"cancelButton", "okButton"}) {
        SCOPED_TRACE(answer);
        endTheRegattaIn(299);
        tap("_startAutoBattleButton_affordable");
        waitUntil([&] { return topWindowName() == "SimpleWarningWindow"; });
        waitForInterface();
        EXPECT_TRUE(showsText("The tournament ends in less than five minutes."));
        EXPECT_EQ(requestsOf("battle_start"), 0);
        tap(std::string("SimpleWarningWindow/") + answer);
    }
    // Only the answer OK starts the battle: the first, Cancel, left the preparation open for the second attack.
    waitUntil([&] { return topWindowName() == "BattleEndWindow"; }, 240);
    waitForInterface();
    EXPECT_EQ(requestsOf("battle_start"), 1);
    tap("BattleEndWindow/_closeButton");
    waitUntil([&] { return topWindowName() == "TournamentInfoWindow"; }, 120);
    waitForInterface();

    prepareAttackOn("2003");
    endTheRegattaIn(300);
    tap("_startAutoBattleButton_affordable");
    runSeconds(0.5f);
    EXPECT_NE(topWindowName(), "SimpleWarningWindow");
    waitUntil([&] { return requestsOf("battle_start") == 2; });
}

// A captain's taunt stands in the free right part of a row, and so covers no captain's picture or lines, nor the
// attack: a bubble beside the picture lay over the name in the row below.
TEST_F(TournamentJourney, ATauntCoversNoCaptainAndNoAttack) {
    startAs("veteran");
    openTournaments();
    tap(kEnter);
    waitUntil([&] { return topWindowName() == "TournamentInfoWindow"; });
    waitForInterface();
    const auto overlaps = [](const Rect& one, const Rect& other) {
        const Rect both = one.intersection(other);
        return both.width > 1 && both.height > 1;
    };
    // The captains take turns; each bubble is looked at once it has come in.
    int bubbles = 0;
    bool wasShown = false;
    for (int step = 0; step < 240 && bubbles < 3; ++step) {
        runSeconds(0.25f);
        const Ref<TauntBubble> bubble = SceneObject::findAllOfType<TauntBubble>().find(
            [](const Ref<TauntBubble>& one) { return one->object()->activeInHierarchy(); });
        if (!bubble || std::exchange(wasShown, true)) {
            wasShown = static_cast<bool>(bubble);
            continue;
        }
        runSeconds(0.5f);
        if (++bubbles == 1) {
            saveShot("TournamentTaunt");
        }
        const std::string said = bubble->getComponentInChildren<Text>()->text();
        const Rect drawn = bubble->rectTransform()->screenRect();
        for (const Ref<TournamentUser>& row : SceneObject::findAllOfType<TournamentUser>()) {
            for (const char* part : {"_profile", "_attackButton"}) {
                const Ref<SceneObject> covered = row->object()->findDescendant(part);
                if (covered->activeInHierarchy()) {
                    EXPECT_FALSE(overlaps(drawn, RectTransform::of(covered)->screenRect()))
                        << "the taunt \"" << said << "\" covers " << covered->path();
                }
            }
        }
        EXPECT_TRUE(Rect({0, 0}, Screen::size()).contains(drawn.center()));
    }
    EXPECT_GE(bubbles, 2);
}

// Between two runs the tournament's entry is there but empty: the open window waits for the next run, and follows it.
TEST_F(TournamentJourney, TheWindowWaitsOutTheTournamentBetweenItsRuns) {
    startAs("veteran");
    openTournaments();
    ASSERT_EQ(topWindowName(), "TournamentPreviewWindow");
    const standin::Json run = standin().player("tournaments.available.regatta");
    standin().act("between runs", [](standin::Call& call) { call.set("tournaments.available.regatta", nullptr); });
    waitUntil([&] { return standin().player("tournaments.available.regatta").is_null(); });
    runSeconds(1);
    expectError("waiting for server would be ready");
    EXPECT_EQ(topWindowName(), "TournamentPreviewWindow");

    standin().act("next run", [run](standin::Call& call) { call.set("tournaments.available.regatta", run); });
    tap(kEnter);
    waitUntil([&] { return topWindowName() == "TournamentInfoWindow"; });
}

// A newcomer who has chosen no defenders is told so, beside a fleet power of nothing.
TEST_F(TournamentJourney, AnEmptyDefenceTeamSaysSo) {
    pastTheLessons();
    start();
    openDefenders();
    saveShot("DefendersOfANewcomer");
    EXPECT_TRUE(showsText("No defenders yet: choose who guards your places."));
    EXPECT_TRUE(showsText("Fleet power: 0"));
    EXPECT_FALSE(showsText("{0}"));
}

// The preparation closes with its tap, so a change of the team that the server refuses is told, and the stands keep
// the team as the server has it.
TEST_F(TournamentJourney, ARefusedChangeOfTheDefenceTeamSaysSoAndChargesNothing) {
    startAs("veteran");
    openDefenders();
    const standin::Json team = standin().player("defenders.team");
    const std::int64_t gold = standin().player("wealth.gold").get<std::int64_t>();
    changeTheFirstDefender();
    tolerateErrors("internal_error");
    standin().refuse("defenders_set_team", "internal_error");
    tap("PrepareDefendersWindow/payButton_affordable");
    dismissRefusal();
    EXPECT_EQ(topWindowName(), "DefendersWindow");
    EXPECT_EQ(standin().player("defenders.team"), team);
    EXPECT_EQ(standin().player("wealth.gold").get<std::int64_t>(), gold);
    EXPECT_EQ(service<IPlayerState>()->state()->wealth->gold, gold);
}

// The defence team takes a new taunt and a newcomer, who costs gold; the stands show the new team.
TEST_F(TournamentJourney, TheDefenceTeamTakesATauntAndANewcomer) {
    startAs("veteran");
    openDefenders();

    tap("DefendersWindow/messageSubWindowButton");
    waitForInterface();
    tap(objectAt("DefendersWindow")
            ->findDescendant("TauntMessageSubWindow")
            ->getComponentInChildren<Button>()
            ->object());
    waitUntil([&] { return requestsOf("defenders_set_message") == 1; });
    EXPECT_FALSE(standin().player("defenders.message").get<std::string>().empty());

    const std::int64_t gold = standin().player("wealth.gold").get<std::int64_t>();
    changeTheFirstDefender();
    saveShot("PrepareDefendersChanged");
    tap("PrepareDefendersWindow/payButton_affordable");
    waitUntil([&] { return requestsOf("defenders_set_team") == 1 && topWindowName() == "DefendersWindow"; });
    EXPECT_LT(standin().player("wealth.gold").get<std::int64_t>(), gold);
    EXPECT_EQ(standin().player("defenders.team").size(), 3U);
    EXPECT_NE(standin().player("defenders.team")[0]["id"], "greaves");
    // The window's cards keep their places and turn over to the new team, in its order.
    const auto shownTeam = [&] {
        List<std::string> ids;
        for (const Ref<HeroPortrait>& card :
             objectAt("DefendersWindow/troopsList")->getComponentsInChildren<HeroPortrait>()) {
            ids.push_back(card->hero.as<PlayerHero>()->id);
        }
        return ids;
    };
    const auto sentTeam = [&] {
        List<std::string> ids;
        for (const auto& member : standin().player("defenders.team")) {
            ids.push_back(member["id"].get<std::string>());
        }
        return ids;
    };
    waitUntil([&] { return shownTeam() == sentTeam(); }, 3);
}

} // namespace
} // namespace tw
