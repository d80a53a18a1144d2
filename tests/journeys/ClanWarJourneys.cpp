#include "engine/animation/Animator.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/engine/RandomWithChance.h"
#include "game/battle/entry/mediators/GUIClanWarMediator.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/clan/war/IClanWarModel.h"
#include "game/clan/war/windows/ClanWarStatWindow.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/scene/IPlayerCamera.h"
#include "game/core/scene/SceneObjects.h"
#include "game/data/Position.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/data/users/IUsersLibrary.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/heroes/development/tasks/views/HeroTaskItem.h"
#include "game/heroes/development/tasks/views/HeroTasksListWindow.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/notifications/toasts/NotificationQueueItem.h"
#include "game/notifications/toasts/NotificationQueueProvider.h"
#include "game/ships/ShipBattle.h"
#include "game/ships/ShipsBattleController.h"
#include "game/ships/ambient/ShipAI.h"
#include "game/ships/battle/BattleShip.h"
#include "game/ships/battle/ShipBattleLabel.h"
#include "game/ships/battle/ShipBattlePanel.h"
#include "game/ships/battle/ShipRegionPresenter.h"
#include "journeys/RealStates.h"
#include "support/game/ClanWars.h"
#include "support/game/InterfaceChecks.h"
#include "support/game/Journey.h"

#include <gmock/gmock.h>

#include <array>

namespace tw {
namespace {

using standin::Json;

class ClanWarJourney : public Journey {
protected:
    /// The veteran's clan at war with the weakest crews of the sea, whose battles have begun.
    void startAtWar(const std::vector<std::string>& foes = {"2009", "2010", "2011", "2012"}) {
        useProfile("veteran");
        arrangeWar(standin(), foes);
        start();
    }

    Ref<ShipsBattleController> controller() const { return SceneObject::findOfType<ShipsBattleController>(); }

    ClanWarPlayerState state() const { return controller()->currentState(); }

    static Ref<SceneObject> seaPanel() {
        const Ref<ShipBattlePanel> panel = SceneObject::findAllOfType<ShipBattlePanel>(true).find(
            [](const Ref<ShipBattlePanel>& candidate) { return candidate->mainPanel; });
        return panel ? panel->object() : nullptr;
    }

    /// For the picture: the player turns the camera to a ship.
    void lookAt(const Ref<SceneObject>& ship) {
        const Vec3 at = ship->transform()->position();
        service<ISceneObjects>()->playerCamera()->setPosition(make<Position4D>(at.x, at.y, at.z + 12, 26));
        runSeconds(1);
    }

    void openSea() {
        waitUntil([&] { return canTap("_clanWarButton/Button"); });
        tap("_clanWarButton/Button");
        waitUntil([&] { return screenName() == "ShipBattle" && !service<IGameEffects>()->inputBlocked(); });
        waitForInterface();
        runSeconds(1);
    }

    /// At sea, the player's search finds a foe, and the ship sails to their battle point.
    void sailToAFoe() {
        openSea();
        tap("stateButton");
        waitUntil([&] { return state() == ClanWarPlayerState::waiting_for_start_battle; }, 60);
    }

    /// At the battle point, the state button opens the battle's preparation, ready once `startButton` takes a tap.
    void openPreparation(const std::string& startButton) {
        tap("stateButton");
        waitUntil([&] { return canTap(startButton); });
        waitForInterface();
    }

    /// A pause that a state armed must not act once the model has moved the player on.
    void attackDuringSearch(bool waitForTheResult) {
        startAtWar({"2009"});
        // The only foe is already engaged with a crewmate, so the search finds nobody.
        standin().push("pair", {{std::string("clan.wars.") + kWar + ".data.defenders.users.2009.target", "2004"}});
        openSea();
        tap("stateButton");
        if (waitForTheResult) {
            waitUntil([&] { return state() == ClanWarPlayerState::opponent_not_found; });
        } else {
            runSeconds(0.5f);
            ASSERT_EQ(state(), ClanWarPlayerState::search_opponent);
            EXPECT_FALSE(objectAt("stateButton")->getComponent<Button>()->isInteractable())
                << "the search takes no second tap";
        }
        standin().push("attacked", {{std::string("clan.wars.") + kWar + ".data.attackers.users." + standin().userId(),
                                     {{"target", "2009"}, {"is_attacker", 0}}}});
        runSeconds(0.5f);
        ASSERT_EQ(state(), ClanWarPlayerState::under_attack);
        runSeconds(6);
        EXPECT_EQ(state(), ClanWarPlayerState::under_attack);
    }

    /// Sends the named heroes on the task by touch; they stay away for hours.
    void sendOnATask(const std::string& task, const std::vector<std::string>& heroes) {
        tap("TransitionPanel/quest");
        waitForInterface();
        tap("TransitionPanel/hero_tasks");
        waitUntil([&] { return topWindowName() == "HeroTasksListWindow"; });
        waitForInterface();
        tap(topWindow<HeroTasksListWindow>()->card(task)->object()->findDescendant("_prepareButton"));
        waitUntil([&] { return topWindowName() == "HeroTaskPrepareWindow"; });
        waitForInterface();
        for (const std::string& id : heroes) {
            const Ref<HeroPortrait> card =
                SceneObject::findActive("HeroList")
                    ->getComponentsInChildren<HeroPortrait>()
                    .find([&](const Ref<HeroPortrait>& portrait) { return portrait->hero.as<PlayerHero>()->id == id; });
            ASSERT_TRUE(card) << id;
            tap(card->object());
            runSeconds(0.5f);
        }
        tap("_startButton");
        waitUntil([&] { return standin().player("hero_tasks.active." + task + ".status") == "run"; });
        while (!topWindowName().empty()) {
            pressBack();
            waitForInterface();
        }
    }

    /// The player drags the sea until the world point `at` stands at `wanted` on the screen, in pixels, as near as the
    /// camera's bounds allow.
    void dragTo(const Vec3& at, Vec2 wanted) {
        const Ref<IPlayerCamera> camera = service<ISceneObjects>()->playerCamera();
        const auto shownAt = [&](const Position4D& place) {
            camera->setPosition(make<Position4D>(place));
            runSeconds(0.1f);
            return Camera::main()->worldToScreenPoint(at).xy();
        };
        constexpr float kStep = 1;
        for (int round = 0; round < 3; ++round) {
            const Position4D from = *camera->getPosition();
            const Vec2 seen = shownAt(from);
            const Vec2 alongX = shownAt(Position4D(from.x + kStep, from.y, from.z, from.w)) - seen;
            const Vec2 alongZ = shownAt(Position4D(from.x, from.y, from.z + kStep, from.w)) - seen;
            const Vec2 miss = wanted - seen;
            const float determinant = alongX.x * alongZ.y - alongX.y * alongZ.x;
            ASSERT_NE(determinant, 0);
            const float dx = (miss.x * alongZ.y - miss.y * alongZ.x) / determinant;
            const float dz = (alongX.x * miss.y - alongX.y * miss.x) / determinant;
            shownAt(Position4D(from.x + dx * kStep, from.y, from.z + dz * kStep, from.w));
        }
        runSeconds(0.5f);
    }

    int afloat(const std::string& sidePath) {
        int count = 0;
        const Json users = standin().player(std::string("clan.wars.") + kWar + ".data." + sidePath + ".users");
        for (const auto& [id, user] : users.items())
            count += user.value("live", 0);
        return count;
    }
};

TEST_F(ClanWarJourney, TheWarButtonOpensTheSeaWhereTheSearchFindsAFoeThatSinksOnceBeaten) {
    startAtWar();
    // The map button of the top bar always shows its chart; the globe on it marks the way to the global map.
    const auto shownChart = [&] {
        const Ref<SceneObject> chart = objectAt("StatsPanel/backButton/_icon");
        const Ptr<Sprite>& sprite = chart->getComponent<Image>()->sprite();
        return chart->activeInHierarchy() && sprite ? sprite->name() : std::string();
    };
    const auto globe = [&] { return objectAt("StatsPanel/backButton")->findDescendant("_globe"); };
    EXPECT_EQ(shownChart(), "map");
    EXPECT_TRUE(globe()->activeInHierarchy()) << "the way to the global map";
    openSea();
    saveShot("sea_battle_fleets");
    // The way back to the region is the same button, told by its caption and by the globe's absence.
    EXPECT_EQ(shownChart(), "map") << "an empty button";
    EXPECT_FALSE(globe()->activeSelf());
    EXPECT_EQ(textAt("StatsPanel/backButton/_caption"), "Region");
    // A toast at sea stacks below the war's panel.
    service<IGUINotificationAggregator>()->enqueue({.type = NotificationQueueItemData::Type::TechTreeBuffUpdated});
    const auto toasts = [] {
        return NotificationQueueProvider::instance()->GeneralQueue()->getComponentsInChildren<NotificationQueueItem>();
    };
    waitUntil([&] { return !toasts().empty(); }, 5);
    runSeconds(0.5f);
    saveShot("sea_battle_toast");
    EXPECT_FALSE(RectTransform::of(toasts().front())
                     ->screenRect()
                     .overlaps(RectTransform::of(objectAt("ShipBattle/Panel"))->screenRect()));
    EXPECT_EQ(controller()->friendsFleet().count(), 5);
    EXPECT_EQ(controller()->foesFleet().count(), 4);
    EXPECT_EQ(state(), ClanWarPlayerState::waiting);
    EXPECT_TRUE(showsText("5 / 4"));
    tap("_openStat");
    waitUntil([&] { return topWindowName() == "ClanWarStatWindow"; });
    waitForInterface();
    EXPECT_EQ(SceneObject::findOfType<ClanWarView>()->size(), 9);
    EXPECT_FALSE(seaPanel()->activeSelf()) << "the sea's own panel gives way to the window";
    pressBack();
    waitUntil([&] { return topWindowName().empty(); });
    waitUntil([&] { return seaPanel()->activeSelf(); });
    // Merchantmen sail by along the edges of the sea.
    const List<Ref<ShipAI>> merchantmen = SceneObject::findAllOfType<ShipAI>();
    ASSERT_EQ(merchantmen.count(), 2);
    const Vec3 setOut = merchantmen.front()->shipMovement->transform()->position();

    // The player has dragged the sea so that the own ship lies low on the screen, by the state panel.
    const Vec3 ownShip = controller()->friendsFleet().get(standin().userId())->transform()->position();
    dragTo(ownShip, Vec2{0.5f, 0.05f} * Screen::size());
    const std::int64_t tapped = standin().now();
    tap("stateButton");
    waitUntil([&] { return state() == ClanWarPlayerState::opponent_found; });
    runSeconds(0.5f);
    saveShot("sea_closing_in");
    EXPECT_FALSE(showsText("Set sail")) << "the ship is under sail already, and the strip offers none";
    EXPECT_GE(standin().now() - tapped, 3) << "the search shows for at least three seconds";
    ASSERT_EQ(standin().requests("battle_preview").size(), 1U);
    const std::string rival = controller()->clanWarMediator()->rivalId;
    EXPECT_EQ(rival, "2009");
    EXPECT_GT(Vec3::distance(merchantmen.front()->shipMovement->transform()->position(), setOut), 2.f);
    waitUntil([&] { return state() == ClanWarPlayerState::waiting_for_start_battle; }, 60);
    // The player's ship has sailed to its fight in sight, above the state panel along the bottom.
    {
        const Ref<SceneObject> ship = controller()->friendsFleet().get(standin().userId());
        const Vec3 seen = Camera::main()->worldToScreenPoint(ship->transform()->position());
        const Rect panel = RectTransform::of(objectAt("CurrentState"))->screenRect();
        EXPECT_GT(seen.y, panel.yMax());
        EXPECT_GT(seen.x, 0);
        EXPECT_LT(seen.x, Screen::size().x);
        EXPECT_LT(seen.y, Screen::size().y);
    }
    const Ref<ShipBattleLabel> match = controller()->_shipRegionPresenter->matchLabel(rival);
    ASSERT_TRUE(match);
    EXPECT_TRUE(match->isMatchShown());
    const Ref<RawImage> track = match->object()->findDescendant("_progressBarImage")->getComponent<RawImage>();
    ASSERT_TRUE(track->texture());
    const float offset = track->uvRect().x;
    runSeconds(0.2f);
    EXPECT_NE(track->uvRect().x, offset) << "the pairing's chevrons run along their track";
    EXPECT_GT(track->uvRect().width, 1) << "and repeat along it";
    // Dragged to an edge of the screen, the battle point keeps the pairing's card whole on it, with its clock.
    const Vec3 battlePoint =
        controller()->battlePoints().get(controller()->usedBattlePoints().back())->transform()->position();
    const Vec2 screen = Screen::size();
    for (const auto& [edge, wanted] :
         {std::pair{"left", Vec2{0.01f, 0.5f}}, std::pair{"bottom right", Vec2{0.99f, 0.01f}}}) {
        SCOPED_TRACE(edge);
        dragTo(battlePoint, wanted * screen);
        ASSERT_LT(Vec2::distance(Camera::main()->worldToScreenPoint(battlePoint).xy(), wanted * screen),
                  screen.y * 0.08f);
        saveShot(std::string("sea_battle_pairing_at_the_") + (edge[0] == 'l' ? "left" : "corner"));
        Rect card = RectTransform::of(match->object()->findDescendant("_matchLabel"))->screenRect();
        card = card.united(RectTransform::of(match->object()->findDescendant("_timerRound"))->screenRect());
        constexpr float kRounding = 1;
        EXPECT_GE(card.xMin(), -kRounding);
        EXPECT_GE(card.yMin(), -kRounding);
        EXPECT_LE(card.xMax(), screen.x + kRounding);
        EXPECT_LE(card.yMax(), screen.y + kRounding);
        // And it slides beside the buttons along the screen's edge, not over them.
        EXPECT_THAT(InterfaceChecks::controlsOverOthers(), testing::IsEmpty());
    }
    // Each ship faces a point ahead of its own spot, away from its fleet.
    const Vec3 point =
        controller()->battlePoints().get(controller()->usedBattlePoints().back())->transform()->position();
    const Ref<BattleShip> own = controller()->friendsFleet().get(standin().userId())->getComponent<BattleShip>();
    EXPECT_NEAR(own->lookTarget.z - own->destination().z, point.z - controller()->friendsStartCenter.z, 0.01f);
    // Where no free place can be found, the last candidate is kept, near the wanted spot.
    controller()->minimumRange = 10;
    const Vec3 crowded = controller()->findNewPosition(1, own->destination(), controller()->friendsFleet(), false);
    EXPECT_LT(Vec3::distance(crowded, own->destination()), 2.f);
    runSeconds(2);
    lookAt(controller()->friendsFleet().get(standin().userId()));
    saveShot("sea_battle_mid_fight");

    openPreparation("_startAutoBattleButton_affordable");
    tap("_startAutoBattleButton_affordable");
    waitUntil([&] { return topWindowName() == "BattleEndWindow"; }, 240);
    waitForInterface();
    EXPECT_EQ(standin().player(std::string("clan.wars.") + kWar + ".data.defenders.users." + rival + ".live"), 0);
    tap("BattleEndWindow/_closeButton");

    waitUntil([&] { return screenName() == "ShipBattle"; }, 60);
    waitForInterface();
    waitUntil([&] { return !controller()->foesFleet().get(rival)->activeInHierarchy(); }, 20);
    EXPECT_EQ(state(), ClanWarPlayerState::waiting);
    EXPECT_TRUE(showsText("5 / 3"));
    EXPECT_EQ(afloat("defenders"), 3);
    saveShot("sea_battle_after_win");
}

TEST_F(ClanWarJourney, AnAttackWhileTheSearchsResultIsHeldBackStands) {
    attackDuringSearch(false);
}

TEST_F(ClanWarJourney, AnAttackAfterTheSearchFoundNobodyStands) {
    attackDuringSearch(true);
}

// Ended during the battle, the war cancels it; the player reads why, comes back to the sea and sees the result.
TEST_F(ClanWarJourney, AWarThatEndsDuringTheBattleLeavesNoBlockBehind) {
    startAtWar();
    sailToAFoe();
    openPreparation("_startBattleButton_affordable");
    tap("_startBattleButton_affordable");
    waitUntil([&] { return screenName() == "BattleScreen"; }, 60);
    runSeconds(3);
    endWar(standin());
    waitUntil([&] { return showsText("The clan war is over."); });
    waitForInterface();
    tap("MessageBoxWindow/okButton");
    waitUntil([&] { return topWindowName() == "ClanWarEndWindow"; }, 60);
    waitForInterface();
    tap("_continueButton");
    waitUntil(
        [&] {
            return topWindowName().empty() && screenName() != "BattleScreen" &&
                   !service<IGameEffects>()->inputBlocked();
        },
        60);
    EXPECT_EQ(standin().requests("battle_cancel").size(), 1U);
}

// The result's banner rises once, as the window first shows; covered by the statistics and shown again, it stands.
TEST_F(ClanWarJourney, TheResultKeepsItsBannerAfterALookAtTheStatistics) {
    startAtWar();
    endWar(standin());
    waitUntil([&] { return topWindowName() == "ClanWarEndWindow"; }, 60);
    waitForInterface();
    const auto bannerScale = [&] { return objectAt("ClanWarEndWindow/_animator")->transform()->localScale().x; };
    EXPECT_FLOAT_EQ(bannerScale(), 1);
    EXPECT_TRUE(showsText("Victory!"));
    tap("_showStatButton");
    waitUntil([&] { return topWindowName() == "ClanWarStatWindow"; });
    waitForInterface();
    pressBack();
    waitUntil([&] { return topWindowName() == "ClanWarEndWindow"; });
    waitForInterface();
    saveShot("clan_war_result_after_statistics");
    EXPECT_FLOAT_EQ(bannerScale(), 1);
    EXPECT_TRUE(showsText("Victory!"));
}

// Between the preparation's close and the battle screen the window queue is held; an end of the war there frees it.
TEST_F(ClanWarJourney, AWarThatEndsBeforeTheBattleScreenFreesTheWindowQueue) {
    startAtWar();
    sailToAFoe();
    openPreparation("_startBattleButton_affordable");
    standin().delay("battle_start", 5);
    tap("_startBattleButton_affordable");
    waitUntil([&] { return standin().requests("battle_start").size() == 1; });
    endWar(standin());
    waitUntil([&] { return showsText("The clan war is over."); });
    waitForInterface();
    tap("MessageBoxWindow/okButton");
    // The result waits in the window queue, which must have been released.
    waitUntil([&] { return topWindowName() == "ClanWarEndWindow"; }, 60);
    EXPECT_NE(screenName(), "BattleScreen");
    runSeconds(6);
    EXPECT_NE(screenName(), "BattleScreen") << "the start's late answer must not open the battle";
}

// The connection resumes and sends the search again, so the player is never left waiting behind a block.
TEST_F(ClanWarJourney, ASearchCutOffByTheConnectionStillFindsTheFoe) {
    startAtWar();
    openSea();
    tolerateErrors("Connection closed");
    tolerateErrors("reconnect");
    standin().stall(standin::Service::Game);
    tap("stateButton");
    runSeconds(0.5f);
    standin().cut(standin::Service::Game);
    standin().stall(standin::Service::Game, false);
    waitUntil([&] { return state() == ClanWarPlayerState::waiting_for_start_battle; }, 60);
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
    EXPECT_EQ(standin().requests("battle_preview").size(), 1U);
}

// A search that the server refuses brings no foe: the player is told, and the sea lets him search again.
TEST_F(ClanWarJourney, ARefusedSearchIsToldAndTheNextOneFindsTheFoe) {
    tolerateErrors("non fatal server error occured 'busy'");
    startAtWar();
    openSea();
    standin().refuse("battle_preview", "busy");
    tap("stateButton");
    dismissRefusal();
    waitUntil([&] { return state() == ClanWarPlayerState::waiting; }, 20);
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
    tap("stateButton");
    waitUntil([&] { return state() == ClanWarPlayerState::opponent_found; }, 20);
    EXPECT_EQ(standin().requests("battle_preview").size(), 2U);
}

// A war whose end is written as no time reads as one with none left, where it used to fail every update of the
// document and end the game in a dialog; the sea stays, and a readable end is read again.
TEST_F(ClanWarJourney, AWarEndOfAnotherFormReadsAsNoTimeLeftAndTheSeaStays) {
    tolerateErrors("which are no times");
    startAtWar();
    openSea();
    const std::string path = std::string("clan.wars.") + kWar + ".ended_at";
    standin().push("odd", {{path, 12345}});
    runSeconds(3);
    EXPECT_EQ(screenName(), "ShipBattle");
    EXPECT_EQ(topWindowName(), "");
    EXPECT_EQ(countLogged("Restarting"), 0);
    EXPECT_EQ(service<IClanWarModel>()->timeLeft(), 0);
    standin().push("mended", {{path, serverTime(standin().now() + 600)}});
    waitUntil([&] { return service<IClanWarModel>()->timeLeft() > 590; });
    EXPECT_EQ(countLogged("Restarting"), 0);
}

// Heroes away on a task are no crew for the war: the sea's battle starts with those left at hand.
TEST_F(ClanWarJourney, HeroesAwayOnATaskLeaveTheRestOfTheTeamToFightAtSea) {
    useProfile("veteran");
    arrangeWar(standin());
    start();
    // Yrsa leaves the team of three for the chart of the reef.
    sendOnATask("task_2", {"teko", "yrsa"});
    sailToAFoe();
    openPreparation("_startAutoBattleButton_affordable");
    const auto shownTeam = [&] {
        std::vector<std::string> ids;
        for (const Ref<HeroPortrait>& card : objectAt("_teamList")->getComponentsInChildren<HeroPortrait>()) {
            ids.push_back(card->hero.as<PlayerHero>()->id);
        }
        return ids;
    };
    EXPECT_EQ(shownTeam(), (std::vector<std::string>{"marlow", "nalu"}));
    // Two of three: the player is asked whether to sail short-handed, and says yes before the deadline.
    tap("_startAutoBattleButton_affordable");
    waitUntil([&] { return topWindowName() == "SimpleWarningWindow"; });
    waitForInterface();
    tap("SimpleWarningWindow/okButton");
    waitUntil([&] { return topWindowName() == "BattleEndWindow"; }, 240);
    EXPECT_EQ(standin().requests("battle_finish").size(), 1U);
    EXPECT_EQ(standin().player("heroes.team"), Json::array({"marlow", "nalu"}));
    EXPECT_EQ(standin().player("heroes.by_id.yrsa.status"), "on_duty") << "the hero away stays on the task";
}

TEST_F(ClanWarJourney, BackingOutOfAFoundBattleGivesItUp) {
    startAtWar();
    sailToAFoe();
    const std::string rival = ShipsBattleController::clanWarMediator()->rivalId;
    pressBack();
    waitUntil([&] { return screenName() == "sc_region_1" && !service<IGameEffects>()->inputBlocked(); });
    ASSERT_EQ(standin().requests("clan_war_cancel_battle").size(), 1U);
    EXPECT_EQ(standin().player(std::string("clan.wars.") + kWar + ".data.defenders.users." + rival + ".target"), "0");
}

// A foe found must be fought within the war's attack time: once it has passed, the preparation closes by itself and
// says why, the battle is given up on the server once, none is started, and the ship waits for the next search.
TEST_F(ClanWarJourney, AFoeNotAttackedInTimeSlipsAwayAndThePreparationCloses) {
    startAtWar();
    sailToAFoe();
    openPreparation("_startBattleButton_affordable");
    // The window counts the time left to attack, on its own frame, where the sites' words would promise a reward.
    const std::string countdown = textAt("BattlePrepareWindow/_timerText");
    EXPECT_TRUE(countdown.ends_with(" left")) << countdown;
    const Rect frame = RectTransform::of(objectAt("BattlePrepareWindow/Frame"))->screenRect();
    const Rect timer = RectTransform::of(objectAt("BattlePrepareWindow/_timerText"))->screenRect();
    EXPECT_GE(timer.xMin(), frame.xMin());
    EXPECT_LE(timer.xMax(), frame.xMax());
    EXPECT_NEAR(timer.yMin(), frame.yMax(), frame.height * 0.05f) << "it stands on the frame's top edge";
    const int attackSeconds = ClanGOHelper::playerClanData()->war->attack_time;
    runSeconds(static_cast<float>(attackSeconds));
    waitUntil([&] { return topWindowName() == "MessageBoxWindow"; });
    waitForInterface();
    EXPECT_TRUE(showsText("You waited too long: the enemy slipped away."));
    EXPECT_FALSE(SceneObject::findActive("BattlePrepareWindow"));
    tap("MessageBoxWindow/okButton");
    waitUntil([&] { return state() == ClanWarPlayerState::waiting; }, 20);
    EXPECT_EQ(standin().requests("clan_war_cancel_battle").size(), 1U);
    EXPECT_TRUE(standin().requests("battle_start").empty());
}

/// The same seed for everything that asks.
class OneSeed final : public IRandomSeeds {
public:
    int nextSeed() override { return 4711; }
};

// A sea is laid out from the seeds of the session that opens it, not from the draws of the seas before it: given one
// seed, the second sea of a session and the first of a new client lie as the first one did.
TEST_F(ClanWarJourney, SeasGivenOneSeedAreLaidOutAlikeWhateverSeasCameBefore) {
    const auto openedLayout = [&] {
        ioc().replace<IRandomSeeds>(make<OneSeed>());
        openSea();
        std::vector<std::array<float, 3>> places;
        for (const Ref<SceneObject>& point : controller()->battlePoints().values()) {
            const Vec3 at = point->transform()->position();
            places.push_back({at.x, at.y, at.z});
        }
        return places;
    };
    startAtWar();
    const std::string island = screenName();
    const std::vector<std::array<float, 3>> first = openedLayout();
    ASSERT_FALSE(first.empty());
    pressBack();
    waitUntil([&] { return screenName() == island && !service<IGameEffects>()->inputBlocked(); });
    EXPECT_EQ(openedLayout(), first) << "the sea opened again";
    relaunch();
    EXPECT_EQ(openedLayout(), first) << "the sea of a new client";
}

// At war, the clan's windows and the sea come and go by the back key, again and again, and each comes back filled.
TEST_F(ClanWarJourney, AtWarTheClansWindowsAndTheSeaComeAndGoByTheBackKey) {
    startAtWar();
    waitForInterface();
    const std::string island = screenName();
    const List<std::pair<std::string, std::string>> entries = {
        {"clan", "ClanWindow"},     {"league", "LeagueWindow"},  {"clan_boss", "BossListWindow"},
        {"stash", "StashDataView"}, {"clan_shop", "ShopWindow"},
    };
    for (int round = 0; round < 2; ++round) {
        for (const auto& [row, window] : entries) {
            SCOPED_TRACE(row);
            openClanRow(*this, row);
            waitUntil([&] { return topWindowName() == window; }, 10);
            waitUntil([] { return !service<IGameEffects>()->inputBlocked(); }, 10);
            waitForInterface();
            runSeconds(1);
            EXPECT_FALSE(SceneObject::findActive("_loading")) << "the spinner stops";
            closeTheWindows(*this);
            ASSERT_EQ(topWindowName(), "");
        }
        openSea();
        pressBack();
        waitUntil([&] { return screenName() == island && !service<IGameEffects>()->inputBlocked(); }, 30);
        waitForInterface();
    }
}

// A look at a foe's hero from the preparation rebuilds the sea on the way back; backing out of the preparation then
// still gives the battle up, and the ship goes back to searching instead of offering a battle the server has dropped.
TEST_F(ClanWarJourney, BackingOutOfAFoundBattleAfterALookAtAFoesHeroGivesItUp) {
    startAtWar();
    sailToAFoe();
    tap("stateButton");
    waitUntil([&] { return topWindowName() == "BattlePrepareWindow"; });
    waitForInterface();
    const Vec2 foe =
        pointOn(objectAt("BattlePrepareWindow/_enemiesList")->getComponentInChildren<HeroPortrait>()->object());
    tapAt(foe);
    tapAt(foe);
    waitUntil([&] { return screenName() == "HeroInfoScreen"; });
    waitForInterface();
    pressBack();
    waitUntil([&] { return screenName() == "ShipBattle" && topWindowName() == "BattlePrepareWindow"; }, 30);
    waitForInterface();
    pressBack();
    waitUntil([&] { return topWindowName().empty(); });
    waitUntil([&] { return state() == ClanWarPlayerState::waiting; }, 20);
    EXPECT_EQ(standin().requests("clan_war_cancel_battle").size(), 1U);
}

} // namespace
} // namespace tw

namespace tw {
namespace {

// A captain whose ship went down earlier has none on the sea: the arrow at the edge leads him back to his fleet.
// Zoomed out, a tap on a card whose profile is hidden shakes it; zoomed in, its name is there instead.
TEST_F(ClanWarJourney, ACaptainWithoutAShipIsLedToHisFleetAndHiddenProfilesShakeTheirCards) {
    useProfile("veteran");
    arrangeWar(standin());
    standin().editPlayer(
        {{std::string("clan.wars.") + kWar + ".data.attackers.users." + standin().userId() + ".live", 0}});
    start();
    openSea();
    ASSERT_EQ(state(), ClanWarPlayerState::die);
    const Ref<SceneObject> pointer = objectAt("SceneObjectLabels/_myShipPointer");
    const auto plateShown = [&] { return pointer->findDescendant("Plate")->activeSelf(); };
    EXPECT_FALSE(plateShown()) << "the fleet is in sight";

    const Ref<SceneObject> foe = controller()->foesFleet().get("2009");
    const Vec3 at = foe->transform()->position();
    const Ref<IPlayerCamera> camera = service<ISceneObjects>()->playerCamera();
    camera->setPosition(make<Position4D>(at.x, at.y, at.z + 12, 38));
    runSeconds(1);
    EXPECT_TRUE(plateShown()) << "the fleet is out of sight";
    saveShot("sea_pointer_to_own_fleet");
    EXPECT_LT(pointer->transform().as<RectTransform>()->anchoredPosition().x,
              RectTransform::of(pointer->parent())->size().x / 2)
        << "the own fleet lies to the west";

    service<IUsersLibrary>()->users->users_info.get("2009")->locked = true;
    service<IEventDispatcher>()->executeEventImmediately(GlobalEventsName::ProfileUpdate, std::string("2009"));
    const Ref<ShipBattleLabel> card = controller()->_shipRegionPresenter->shipLabel("2009");
    const Ref<SceneObject> profile = card->object()->findDescendant("_simpleProfile");
    const Vec3 still = profile->transform()->localPosition();
    const auto shakes = [&] {
        tap(profile->findDescendant("avatar"));
        runSeconds(0.1f);
        const bool moved = profile->transform()->localPosition() != still;
        runSeconds(1);
        return moved;
    };
    EXPECT_TRUE(shakes()) << "zoomed out";
    EXPECT_EQ(profile->transform()->localPosition(), still);
    camera->setPosition(make<Position4D>(at.x, at.y, at.z + 12, 24));
    runSeconds(1);
    EXPECT_FALSE(shakes()) << "zoomed in";
    EXPECT_EQ(topWindowName(), "") << "a hidden profile does not open";
}

// The crew's stamina comes back on the server while they fight: the victory's cards show the marks that the server
// holds then, not those of the copies taken as the battle began.
TEST_F(ClanWarJourney, AVictoryShowsTheStaminaTheServerHolds) {
    useProfile("veteran");
    arrangeWar(standin(), {"2009"});
    const Json tired{{"stamina", 75}, {"status", "available"}, {"stamina_timestamp", standin().now() + 30}};
    standin().editPlayer({{"heroes", {{"by_id", {{"marlow", tired}, {"yrsa", tired}, {"nalu", tired}}}}}});
    start();
    sailToAFoe();
    openPreparation("_startBattleButton_affordable");
    tap("_startBattleButton_affordable");
    fightShownBattle();
    const List<Ref<HeroPortrait>> cards = objectAt("BattleEndWindow")->getComponentsInChildren<HeroPortrait>();
    ASSERT_EQ(cards.count(), 3);
    for (const Ref<HeroPortrait>& card : cards) {
        const Ptr<PlayerHero> hero = card->hero.as<PlayerHero>();
        ASSERT_TRUE(hero);
        int lit = 0;
        for (const Ref<Animator>& mark : card->object()->getComponentsInChildren<Animator>()) {
            lit += mark->object()->activeInHierarchy() && mark->currentState().isName("BlinkIn") ? 1 : 0;
        }
        const int held = standin().player("heroes.by_id." + hero->id + ".stamina").get<int>();
        EXPECT_GT(held, 75) << hero->id << ": the stamina came back during the battle";
        EXPECT_EQ(lit, held / 25) << hero->id;
        EXPECT_EQ(hero->stamina, service<IPlayerState>()->state()->heroes->by_id.get(hero->id)->stamina) << hero->id;
    }
}

// Back from the background the sea is built anew from the war's state, once however often the device says so within
// the pause before it; over the war's result nothing is rebuilt, so the result stays in front of the player.
TEST_F(ClanWarJourney, ReturningToTheSeaRebuildsItOnceAndLeavesTheWarsResultAlone) {
    startAtWar();
    openSea();
    const Ref<ShipBattle> first = SceneObject::findOfType<ShipBattle>();
    ASSERT_TRUE(first);
    suspendFor(0);
    EXPECT_TRUE(service<IGameEffects>()->inputBlocked()) << "no tap reaches the sea that is about to go";
    runSeconds(0.5f);
    suspendFor(0);
    waitUntil([&] { return !first && SceneObject::findOfType<ShipBattle>(); });
    const Ref<ShipBattle> rebuilt = SceneObject::findOfType<ShipBattle>();
    runSeconds(2);
    EXPECT_TRUE(rebuilt) << "one rebuild, not two";
    EXPECT_EQ(screenName(), "ShipBattle");
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());

    endWar(standin());
    waitUntil([&] { return topWindowName() == "ClanWarEndWindow"; }, 60);
    waitForInterface();
    suspendFor(0);
    runSeconds(2);
    EXPECT_TRUE(rebuilt);
    EXPECT_EQ(topWindowName(), "ClanWarEndWindow");
    EXPECT_TRUE(showsText("Victory!"));
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
}

} // namespace
} // namespace tw
