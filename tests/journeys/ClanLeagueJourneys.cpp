#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/clan/ClanRows.h"
#include "game/clan/catalogue/IClanHelper.h"
#include "game/clan/war/league/ClanWarStartWindow.h"
#include "game/clan/war/league/DivisionView.h"
#include "game/clan/war/league/LeagueWindow.h"
#include "game/clan/war/windows/ClanWarStatWindow.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/IGameEffects.h"
#include "journeys/RealStates.h"
#include "standin/rules/Call.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

using standin::Json;

class ClanLeagueJourney : public Journey {
protected:
    // Needs a started game with no window over the transition panel, so a test that opens the
    // league twice has to close it in between. The window can be on top before its rows exist,
    // hence the wait for both.
    void openLeague() {
        tap("TransitionPanel/clan");
        waitForInterface();
        tap("TransitionPanel/league");
        waitUntil([&] { return topWindowName() == "LeagueWindow" && !rows().empty(); });
        waitForInterface();
    }

    static List<Ref<DivisionElement>> rows() { return SceneObject::findAllOfType<DivisionElement>(); }

    // Rows without data or clan info are passed over, since separator rows share this list. With
    // no match the result is an empty reference, which callers either assert on or poll for.
    static Ref<DivisionElement> rowOf(const std::string& clanId) {
        return rows().find([&](const Ref<DivisionElement>& row) {
            return row->Data() && row->Data()->clanInfo && row->Data()->clanInfo->id == clanId;
        });
    }

    float warButtonAlpha() { return objectAt("_clanWarButton/Button")->getComponent<CanvasGroup>()->alpha(); }

    // Expects the league to be open and the clan's row to exist and be within reach of a tap, as
    // it does not scroll. It returns right after the confirming tap, before any answer, so the
    // caller waits for the outcome.
    void declareWarOn(const std::string& clanId) {
        const Ref<SceneObject> attack = rowOf(clanId)->object()->findDescendant("clanWarAttackButton");
        tap(attack);
        waitUntil([&] { return topWindowName() == "ClanWarStartWindow"; });
        waitForInterface();
        tap("_attackButton_affordable");
    }

    // Counts the boxes in the scene and not just the top one, so two stacked boxes give 2 where
    // the top window's name would look the same.
    static int messageBoxes() { return SceneObject::findAllOfType<MessageBoxWindow>().count(); }

    std::string warStatus() {
        const Json wars = standin().player("clan.wars");
        return wars.empty() ? std::string() : wars.begin()->value("status", "");
    }
};

TEST_F(ClanLeagueJourney, ALeaderDeclaresWarWhichTheServerLeadsToItsResult) {
    startAs("veteran");
    // Taken before anything is spent, to be compared with the stash after the declaration.
    const int stash = standin().player("clan.stash.value");
    openLeague();
    saveShot("league_division");
    const int separators = rows().countIf(
        [](const Ref<DivisionElement>& row) { return row->Data() && !row->Data()->separatorStr.empty(); });
    EXPECT_GE(separators, 2);
    EXPECT_GE(standin().requests("get_clan_data").size(), 1U);

    const Ref<DivisionElement> target = rowOf("304");
    ASSERT_TRUE(target);
    const Ref<SceneObject> attack = target->object()->findDescendant("clanWarAttackButton");
    // The weakest clan is last of the division, below the fold.
    const Vec2 middle = pointOn("divisionView");
    // The row was found while still out of view, but a tap needs it on screen, so the list is
    // dragged by 500 first.
    dragBetween(middle, middle + Vec2(0, 500), 0.4f, 0.6f);
    tap(attack);
    waitUntil([&] { return topWindowName() == "ClanWarStartWindow"; });
    waitForInterface();
    // The slider starts in the middle, at 65 minutes, and the time reads what the war will take.
    EXPECT_EQ(SceneObject::findOfType<ClanWarStartWindow>()->currentTime(), 65 * 60);
    EXPECT_EQ(textAt("ClanWarStartWindow/startTime"), "1h 5m");
    // The shortest preparation.
    const Ref<Slider> slider = objectAt("startSlider")->getComponent<Slider>();
    // Dragging the handle 800 to the left of the slider's point overshoots its end, so the value
    // stops at exactly 0.
    dragBetween(pointOn("startSlider/_handle"), pointOn("startSlider") - Vec2(800, 0), 0.3f, 0.2f);
    EXPECT_EQ(slider->normalizedValue(), 0);
    // Time and cost are read while the window is open, because the tap on the attack button closes
    // it.
    const int preparation = SceneObject::findOfType<ClanWarStartWindow>()->currentTime();
    const int cost = SceneObject::findOfType<ClanWarStartWindow>()->getAttackCost(preparation);
    saveShot("league_declare_war");
    tap("_attackButton_affordable");
    waitUntil([&] { return warStatus() == "prepared" && topWindowName() == "LeagueWindow"; });

    ASSERT_EQ(standin().requests("clan_init_war").size(), 1U);
    const Json sent = standin().requests("clan_init_war").front().body;
    EXPECT_EQ(sent.at("args").at("clan_id"), "304");
    // The time is sent in the same seconds that the window reports, and the stash must fall by
    // exactly the cost shown for it.
    EXPECT_EQ(sent.at("args").at("time"), preparation);
    EXPECT_EQ(standin().player("clan.stash.value"), stash - cost);
    // The row is looked up on every poll, as the list may be refilled when the war's state
    // arrives.
    waitUntil([&] { return rowOf("304") && rowOf("304")->Data()->clanWarState == ClanWarState::clan_in_war; });

    pressBack();
    waitUntil([&] { return topWindowName().empty() && canTap("_clanWarButton/Button"); });
    EXPECT_FLOAT_EQ(warButtonAlpha(), 0.5f) << "the war is still in preparation";
    // Moves the server's clock by just the chosen preparation, which ends that phase and brings
    // the button from half to full opacity.
    standin().advance(preparation);
    waitUntil([&] { return warStatus() == "battle" && warButtonAlpha() == 1; });

    standin().advance(1800);
    waitUntil([&] { return topWindowName() == "ClanWarEndWindow"; }, 60);
    waitForInterface();
    EXPECT_EQ(warStatus(), "finish");
    // The flag wears the clan's own look, "shield;navy;anchor;brass".
    const Ptr<IClanHelper> looks = service<IClanHelper>();
    const Ptr<Material> flag = objectAt("ClanWarEndWindow/_winImage")->getComponent<Image>()->material();
    // Of the four parts of the look, the second colours the encounter, the fourth the shield, and
    // the third names the emblem.
    EXPECT_EQ(flag->getColor("_EncounterColor"), looks->getColor("navy"));
    EXPECT_EQ(flag->getColor("_ShieldColor"), looks->getColor("brass"));
    EXPECT_EQ(objectAt("ClanWarEndWindow/_clanEmblem")->getComponent<Image>()->sprite(),
              looks->getEmblemSprite("anchor"));
    saveShot("clan_war_result");
    tap("_showStatButton");
    waitUntil([&] { return topWindowName() == "ClanWarStatWindow"; });
    waitForInterface();
    EXPECT_EQ(SceneObject::findOfType<ClanWarView>()->size(), 6);
    saveShot("clan_war_statistics");
}

// A season's end is told before the division is asked for, and once: the division follows the window's closing.
TEST_F(ClanLeagueJourney, ASeasonsEndIsToldOnceBeforeTheDivisionIsShown) {
    useProfile("veteran");
    // Half a day into a season, before its first payout of the stash: the last season's reward is still due.
    constexpr std::int64_t kWeek = 7 * 24 * 3600;
    // Whole division drops the part of the week already gone, so the clock lands twelve hours into
    // the next week: from 1.5 weeks it goes to 2 weeks and 12 hours. It has to come before the log
    // entry below, whose time is taken from the new clock.
    standin().setTime((standin().now() / kWeek + 1) * kWeek + 12 * 3600);
    standin().editPlayer({{"clan.state.log", Json::array({{{"type", "season_finish"},
                                                           {"created_at", std::to_string(standin().now() - 600)},
                                                           {"data", {{"place", 2}, {"stash_change", 40}}}}})}});
    start();
    // The division the stand-in sent at the start is shown once its clans are loaded, which the window asks for.
    const auto asked = [&] { return standin().requests("get_clan_data").size(); };
    // Counted after the start, so that requests made while loading are not mistaken for the
    // league's own.
    const std::size_t before = asked();
    tap("TransitionPanel/clan");
    waitForInterface();
    tap("TransitionPanel/league");
    waitUntil([&] { return topWindowName() == "SeasonEndWindow"; });
    waitForInterface();
    EXPECT_TRUE(showsText("Your clan finished in place 2 of its division."));
    EXPECT_TRUE(showsText("40"));
    saveShot("league_season_end");
    // Gives a request sent too early a second to show up before the count is compared.
    runSeconds(1);
    EXPECT_EQ(asked(), before) << "the division waits for the season's end";

    tap("SeasonEndWindow/_continueButton");
    waitUntil([&] { return topWindowName() == "LeagueWindow" && !rows().empty(); });
    waitForInterface();
    EXPECT_GT(asked(), before);
    EXPECT_FALSE(objectAt("LeagueWindow")->findDescendant("_loading")->activeSelf());

    pressBack();
    waitUntil([&] { return topWindowName().empty(); });
    openLeague();
    EXPECT_TRUE(SceneObject::findAllOfType<SeasonEndWindow>().empty()) << "the season's end is told once";
}

// Every presenter that sent a declaration used to keep listening for its refusal, so one refusal showed a box for each.
TEST_F(ClanLeagueJourney, APromotionTriedOnTheRibbonMovesItAndTheWindowStaysInUse) {
    startAs("veteran");
    openLeague();
    const Ref<LeagueWindow> window = SceneObject::findOfType<LeagueWindow>();
    // Called directly on the window instead of through a tap; the checks after it hold at once,
    // without a wait.
    window->testStartLeague();
    EXPECT_TRUE(window->object()->activeSelf()) << "the window comes back after the ribbon is filled";
    EXPECT_TRUE(window->onAnimation());
    EXPECT_EQ(window->ribbonElements()[1]->object()->parent()->name(), "Current");
    EXPECT_EQ(window->ribbonElements()[2]->object()->parent()->name(), "Next");
    // Lets the ribbon run before the back button shows that the window still responds.
    runSeconds(3);
    pressBack();
    waitUntil([&] { return topWindowName() != "LeagueWindow"; });
}

// The league is opened, refused and closed twice. A listener left over from the first round would
// answer the second refusal too and make the count 2.
TEST_F(ClanLeagueJourney, ARefusedDeclarationShowsOneBoxHoweverOftenTheLeagueWasOpened) {
    startAs("veteran");
    // The request itself succeeds here and the error travels inside its result, unlike an outright
    // refusal of the call.
    standin().script("clan_init_war", [](standin::Call& call) {
        call.set("service_clan.result", {{"status", "error"}, {"message", "clans_on_war"}});
    });
    for (int opened = 1; opened <= 2; ++opened) {
        SCOPED_TRACE(opened);
        openLeague();
        declareWarOn("301");
        waitUntil([&] { return messageBoxes() > 0; });
        // Leaves time for a second box to arrive, since the wait above ends at the first.
        runSeconds(1);
        EXPECT_EQ(messageBoxes(), 1);
        EXPECT_TRUE(showsText("That clan is already at war with another."));
        tap("MessageBoxWindow/okButton");
        waitUntil([&] { return topWindowName() == "LeagueWindow"; });
        pressBack();
        waitUntil([&] { return topWindowName().empty(); });
    }
    EXPECT_EQ(standin().requests("clan_init_war").size(), 2U);
}

// A declaration that the server refuses outright is told, and takes nothing from the clan's stash.
TEST_F(ClanLeagueJourney, ADeclarationThatTheServerRefusesIsToldAndCostsNothing) {
    // Set before the start, because the refusal below is expected to raise this very message.
    tolerateErrors("non fatal server error occured 'busy'");
    startAs("veteran");
    const int stash = standin().player("clan.stash.value");
    // The whole list is kept, so a war that was added or altered would show in the comparison, not
    // just a change of status.
    const Json wars = standin().player("clan.wars");
    openLeague();
    standin().refuse("clan_init_war", "busy");
    declareWarOn("301");
    dismissRefusal();
    EXPECT_EQ(topWindowName(), "LeagueWindow");
    EXPECT_EQ(standin().refusals().size(), 1U);
    EXPECT_EQ(standin().player("clan.stash.value"), stash);
    EXPECT_EQ(standin().player("clan.wars"), wars);
}

// The result is that of the war that ended, although another has begun before the game was idle.
TEST_F(ClanLeagueJourney, TheResultShowsTheWarThatEndedNotTheOneThatFollowed) {
    startAs("veteran");
    const std::string me = standin().userId();
    // Builds one side of a war from pairs of id and live flag, where live is 1 or 0. Victory is
    // its opposite: {"2005", 0} gives live 0 and victory 1. The ids also go into a list in the
    // order given.
    const auto fleet = [](const std::vector<std::pair<std::string, int>>& ships) {
        Json side = {{"users", Json::object()}, {"vector", Json::array()}};
        for (const auto& [id, live] : ships) {
            side["users"][id] = {{"live", live}, {"target", "0"}, {"victory", 1 - live}};
            side["vector"].push_back(id);
        }
        return side;
    };
    const Json ended = {{"attacker", "302"},
                        {"defender", "304"},
                        {"status", "finish"},
                        {"started_at", "2026-01-05 11:00:00"},
                        {"ended_at", "2026-01-05 11:30:00"},
                        {"data",
                         {{"attackers", fleet({{me, 1}, {"2004", 1}, {"2005", 0}})},
                          {"defenders", fleet({{"2009", 0}})},
                          {"result", {{"winner", "302"}, {"stash_steal", 23}, {"rating_steal", 17}}}}}};
    // Has the same attacker as the ended war but another defender and larger numbers, so that each
    // check below can tell the two apart. It carries no result, being only prepared.
    const Json next = {{"attacker", "302"},
                       {"defender", "303"},
                       {"status", "prepared"},
                       {"started_at", "2026-01-05 11:59:00"},
                       {"ended_at", "2026-01-05 12:09:00"},
                       {"data",
                        {{"attackers", fleet({{me, 1}, {"2004", 1}, {"2005", 1}, {"2006", 1}})},
                         {"defenders", fleet({{"2003", 1}})}}}};
    // The league window keeps the game busy while the war ends and the next is declared.
    openLeague();
    // Both wars arrive in one message, so the client learns of the end and of the next war
    // together.
    standin().push("clan_war", {{"clan.wars", {{"war_1", ended}, {"war_2", next}}}});
    runSeconds(2);
    EXPECT_NE(topWindowName(), "ClanWarEndWindow");
    pressBack();
    waitUntil([&] { return topWindowName() == "ClanWarEndWindow"; }, 60);
    waitForInterface();
    // Only the defender differs between the wars, so the foe's name shows which one the window
    // took.
    EXPECT_TRUE(showsText("Bilge Rats"));
    EXPECT_FALSE(showsText("Las Gaviotas"));
    // Live ships of each side in the ended war: 1 + 1 + 0 for the attackers and 0 for the
    // defender. The next war would give 4 and 1.
    EXPECT_TRUE(showsText("2 / 0"));
    tap("_showStatButton");
    waitUntil([&] { return topWindowName() == "ClanWarStatWindow"; });
    // One entry for each ship of both sides, 3 + 1 = 4; the war that followed would give 4 + 1 =
    // 5.
    EXPECT_EQ(SceneObject::findOfType<ClanWarView>()->size(), 4);
}

// A war in its battle reads how long it has been fought, counted from the battle's start: the league's rows carry the
// end of the war's phase, less the war's duration.
TEST_F(ClanLeagueJourney, AWarUnderWayReadsHowLongItHasBeenFought) {
    startAs("veteran");
    declareWar(*this);
    // Past the preparation, which the declaration left at its default.
    standin().advance(2 * 60 * 60);
    waitUntil([&] { return warStatus() == "battle"; });
    // Plays on for 600 seconds once the battle has been seen, which is the time the tooltip has to
    // tell.
    runSeconds(10 * 60);
    openLeague();
    const Vec2 middle = pointOn("divisionView");
    dragBetween(middle, middle + Vec2(0, 500), 0.4f, 0.6f);
    const Ref<DivisionElement> row = rowOf("304");
    ASSERT_TRUE(row);
    ASSERT_EQ(row->Data()->clanWarState, ClanWarState::clan_in_war);
    tap(row->object()->findDescendant("clanWarText"));
    // There may be no current tooltip before the first one is shown, so the reference is tested
    // before its object is asked for.
    waitUntil([&] { return Tooltip::currentTooltip && Tooltip::currentTooltip->object()->activeInHierarchy(); }, 5);
    runSeconds(1.5f);
    saveShot("league_war_under_way");
    // The foe's row tells of the war from the foe's side.
    const std::string ours = rowOf(standin().player("clan.id").get<std::string>())->Data()->clanInfo->name;
    EXPECT_TRUE(showsText(format("Defending against {0} for 10:0", ours))) << "ten minutes into the battle";
}

} // namespace
} // namespace tw
