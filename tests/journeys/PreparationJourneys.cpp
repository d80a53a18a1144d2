#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/battle/entry/prepare/HateMark.h"
#include "game/core/scene/SceneObjects.h"
#include "game/gui/core/IGameEffects.h"
#include "game/map/region/RegionPresenter.h"
#include "support/battle/HeroCards.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

class Preparation : public Journey {
protected:
    /// The name of the mark's sprite; empty without a mark.
    std::string markOn(std::string_view list, const std::string& hero) {
        const Ref<HateMark> mark = heroCard(objectAt(list), hero)->getComponentInChildren<HateMark>();
        const std::string sprite = mark ? mark->getComponent<Image>()->sprite()->name() : std::string();
        // Keeps what follows '#', so a name ending in "#hated" gives "hated". Without a '#', find
        // returns npos and adding 1 wraps to 0, so the whole name comes back, and an empty one
        // stays empty.
        return sprite.substr(sprite.find('#') + 1);
    }
};

TEST_F(Preparation, ThePlayerStudiesTheEnemyHealsAHeroAndBacksOut) {
    useProfile("veteran");
    const standin::Json tired{{"status", "recovery"}, {"stamina", 0}, {"stamina_timestamp", standin().now() + 600}};
    // Edited before start(), so the client loads this state: bram is recovering, and a team of two
    // leaves pip to be the third card awaited below.
    standin().editPlayer({{"heroes", {{"by_id", {{"bram", tired}}}, {"=team", {"ashby", "nalu"}}}}});
    start();
    SceneObjects::RegionPresenter::instance()->interact("rum_runners@sc_region_1");
    press("fightButton");

    // The Admiralty has the advantage over the Free Crews.
    EXPECT_EQ(markOn("_teamList", "ashby"), "hated");
    EXPECT_EQ(markOn("_teamList", "nalu"), "");
    // Laid under the card's picture, the mark rings it.
    const Ref<SceneObject> ashbyCard = heroCard(objectAt("_teamList"), "ashby");
    EXPECT_EQ(ashbyCard->getComponentInChildren<HateMark>()->object(), ashbyCard->child(0));
    saveShot("preparation_hate");
    const Vec2 ashby = pointOn(heroCard(objectAt("_teamList"), "ashby"));
    // The touch stays down while the enemy's mark is read, since the mark lasts only as long as
    // the hold; releasing it must clear the mark.
    Input::pressTouch(0, ashby);
    runSeconds(0.4f);
    EXPECT_EQ(markOn("_enemiesList", "smuggler"), "hates");
    Input::releaseTouch(0, ashby);
    runSeconds(0.4f);
    EXPECT_EQ(markOn("_enemiesList", "smuggler"), "");

    press("Tabs/Recovering");
    tap(heroCard(objectAt("_scrollRect"), "bram"));
    runSeconds(1);
    saveShot("preparation_healing");
    press("payButton_affordable");
    EXPECT_EQ(standin().player("heroes.by_id.bram.status"), "available");
    tap(heroCard(objectAt("_scrollRect"), "pip"));
    // The new team card grows in still, and its animator starts once it is full size.
    const auto teamCards = [&] { return objectAt("_teamList")->getComponentsInChildren<HeroPortrait>(); };
    waitUntil([&] { return teamCards().size() == 3; });
    const Ref<HeroPortrait> pip = heroCard(objectAt("_teamList"), "pip")->getComponent<HeroPortrait>();
    ASSERT_TRUE(pip->animator);
    // Read as soon as the third card exists; running time before this check would let the growth
    // finish and the animator start.
    EXPECT_FALSE(pip->animator->enabled());
    runSeconds(0.5f);
    EXPECT_TRUE(pip->animator->enabled());
    EXPECT_EQ(pip->transform()->localScale(), (Vec3{1, 1, 1}));

    // A double tap leads to the hero's screen, and the unsaved team is still there afterwards.
    const Vec2 nalu = pointOn(heroCard(objectAt("_teamList"), "nalu"));
    tapAt(nalu);
    tapAt(nalu);
    waitUntil([&] { return screenName() == "HeroInfoScreen"; });
    waitForInterface();
    pressBack();
    waitUntil([&] { return topWindowName() == "BattlePrepareWindow"; });
    waitForInterface();
    saveShot("preparation_team");

    press("_tacticsButton");
    EXPECT_TRUE(showsText("Broadside I"));
    press("prepareButton");
    press("BattlePrepareWindow/_closeButton");
    EXPECT_EQ(standin().player("heroes.team").dump(), R"(["ashby","nalu","pip"])");
    // Closing the window gives up the battle exactly once, while the team of three is kept on the
    // server.
    EXPECT_EQ(standin().requests("battle_cancel").size(), 1U);
    EXPECT_EQ(topWindowName(), "");
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
}

TEST_F(Preparation, CutsOnTheWayInCostNothingTwiceAndARefusedFinishPaysNothing) {
    startAs("veteran");
    const auto cutNextFrame = [&](standin::Direction direction) {
        standin().cutAfter(standin::Service::Game, direction, 0);
    };
    tolerateErrors("socket reconnect");
    // Both values are read before the battle is entered, as the baseline for the checks on what
    // was charged and paid.
    const int stamina = standin().player("heroes.by_id.nalu.stamina");
    const int gold = standin().player("wealth.gold");
    cutNextFrame(standin::Direction::ToClient);
    SceneObjects::RegionPresenter::instance()->interact("rum_runners@sc_region_1");
    waitUntil([&] { return canTap("fightButton"); });
    press("fightButton");
    for (const auto& [list, hero] : {std::pair("_teamList", "yrsa"), std::pair("_scrollRect", "pip")}) {
        tap(heroCard(objectAt(list), hero));
        runSeconds(0.4f);
    }

    cutNextFrame(standin::Direction::FromClient);
    // The held answer leaves battle_start pending when the connection is cut right after the
    // request is seen, so the client has to recover a start it never heard back about.
    standin().delay("battle_start", 2);
    standin().refuse("battle_step_update", "try_later");
    standin().refuse("battle_finish", "try_later");
    tolerateErrors("try_later");
    tap("_startAutoBattleButton_affordable");
    waitUntil([&] { return !standin().requests("battle_start").empty(); });
    standin().cut(standin::Service::Game);
    waitUntil([&] { return canTap("_autobattleSkipButton"); });
    // One request of each command despite the cuts: a resend that the server counted as new would
    // make it two.
    for (const char* command : {"battle_preview", "set_team", "battle_start"}) {
        EXPECT_EQ(standin().requests(command).size(), 1U) << command;
    }
    // A start charged twice would take 50 here instead of 25.
    EXPECT_EQ(standin().player("heroes.by_id.nalu.stamina"), stamina - 25);

    // The first refusal has to arrive before the skip, so that the battle is already in trouble
    // when its finish is asked for.
    waitUntil([&] { return !standin().refusals().empty(); });
    tap("_autobattleSkipButton");
    waitUntil([&] { return topWindowName() == "MessageBoxWindow"; });
    waitForInterface();
    press("MessageBoxWindow/okButton");
    // The region's name alone is not enough: the restarted game must also be running and accepting
    // input before the final checks.
    waitUntil([&] { return screenName() == "sc_region_1" && isInGame() && !service<IGameEffects>()->inputBlocked(); });
    expectError("Restarting");
    // One refusal for each of the two commands set to fail, and gold still at its baseline shows
    // that the refused finish paid nothing.
    EXPECT_EQ(standin().refusals().size(), 2U);
    EXPECT_EQ(standin().player("wealth.gold"), gold);
}

} // namespace
} // namespace tw
