/*
 * Stages the windows around a battle: the preview, the preparation, the tactics, the result, and
 * two widgets on their own. Helpers build the input, be it a reward, an ambush or a battle's
 * result taken from the player's own team, and a scene changes what it needs before handing it to
 * a presenter. The scenes of the result window let it run for 1.5 seconds and then measure that it
 * fits between the top bar and the bottom edge. Nothing here fights a battle: the results are put
 * together by hand.
 */
#include "base/Numbers.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gallery/Gallery.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/engine/tactics/BattleTactic.h"
#include "game/battle/entry/prepare/BattlePreparePresenter.h"
#include "game/battle/entry/preview/BattlePresenter.h"
#include "game/battle/entry/preview/GUIBattleHeroInfo.h"
#include "game/battle/entry/results/BattleEndPresenter.h"
#include "game/battle/scene/tactics/GUIInfoTactic.h"
#include "game/battle/scene/tactics/GUITacticsSelector.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/map/missions/Progress.h"
#include "support/battle/Enemies.h"

namespace tw {
namespace {

// Sets gold and experience alone; a scene that pays in anything else adds it to the returned
// reward.
Ptr<RecompenseHelper> goldAndExperience(int gold, int exp) {
    const auto reward = make<RecompenseHelper>();
    reward->gold = gold;
    reward->exp = exp;
    return reward;
}

// Returned by value, so each scene gets parameters of its own to change, as Rival does.
BattlePreparePresenter::BattlePrepareParameters ambush() {
    const auto autoPrice = make<RecompenseHelper>();
    autoPrice->autobattle_points = 1;
    return {.enemies = enemiesNamed({"marine", "pikeman", "morwen"}),
            .isAutoBattleActive = true,
            .isAutoBattleEnabled = true,
            .autobattlePrice = autoPrice,
            .modifier = "fog",
            .enemyBuffs = {{"hero_hp", 0.1f}},
            .battleType = BattleType::MainEncounter};
}

Ptr<BattleResult> resultOf(BattleType type, bool isWin) {
    const auto result = make<BattleResult>();
    result->battleType = type;
    result->isWin = isWin;
    const Ptr<PlayerHeroes> heroes = service<IPlayerState>()->state()->heroes;
    // Each hero is copied twice, so that the 25 stamina taken below come off the second list
    // alone: the player's hero and the one before the battle keep theirs. A hero at 100 goes from
    // 100 to 75.
    for (const std::string& id : heroes->team) {
        result->heroesBeforeBattle.push_back(PlayerHeroExtension::copy(heroes->by_id.get(id)));
        result->heroesAfterBattle.push_back(PlayerHeroExtension::copy(heroes->by_id.get(id)));
        result->heroesAfterBattle.back()->stamina -= 25;
    }
    return result;
}

void showEnd(const Ptr<BattleResult>& result, BattleEndMode mode) {
    IoCHelper::instantiate<BattleEndPresenter>()->show(make<BattleFlowParameters>(), result, mode, nullptr);
}

/// The victory window stands below whatever the top bar shows above it, so that the rewards fly to counters that
/// nothing hides, and ends a margin above the screen's bottom edge.
void expectTheWindowBetweenTheBarAndTheBottom() {
    // Applies waiting layout changes, so that the rectangles read below are those on screen.
    Canvas::forceUpdateCanvases();
    const Ref<SceneObject> window = SceneObject::findActive("BattleEndWindow/Frame");
    const Ref<SceneObject> bar = SceneObject::findActive("StatsPanel");
    // Stops here when either object is missing, since the lines below use both. ASSERT leaves only
    // this function, not the scene that called it.
    ASSERT_TRUE(window && bar);
    // One unit is 1/1536 of the screen's height. On a screen 720 pixels high that is about 0.47
    // pixels, so the margin of 12 units is about 5.6 pixels.
    const float unit = Screen::size().y / 1536;
    const float bottom = RectTransform::of(window)->screenRect().yMin() / unit;
    EXPECT_GE(bottom, 12) << "the window ends " << bottom << " units above the bottom edge";
    // The frame and its title, each against the parts of the bar above it.
    for (const Ref<SceneObject>& part : {window, window->findDescendant("TitlePlate")}) {
        const Rect drawn = RectTransform::of(part)->screenRect();
        for (const Ref<Image>& above : bar->getComponentsInChildren<Image>()) {
            const Rect box = above->rectTransform()->screenRect();
            // Only what can be seen and stands over the part counts: images that are inactive,
            // without a sprite or below 0.1 alpha are passed over, and so are those beside it. For
            // a part from x 100 to 500, an image from 500 to 600 merely touches and is left out.
            if (above->object()->activeInHierarchy() && above->sprite() && above->color().a >= 0.1f &&
                box.xMax() > drawn.xMin() && box.xMin() < drawn.xMax()) {
                // y grows upwards, so the part's top may at most touch the image's lower edge.
                EXPECT_LE(drawn.yMax(), box.yMin()) << part->name() << " reaches " << (drawn.yMax() - box.yMin()) / unit
                                                    << " units over " << above->object()->path();
            }
        }
    }
}

GALLERY(BattleWindow) {
    const auto presenter = IoCHelper::instantiate<BattlePresenter>();
    presenter->init(BattleType::PvPShip, "raiders", enemiesNamed({"lucia", "tomas", "ashby"}),
                    goldAndExperience(1200, 40));
    presenter->setCaptain(2003);
}

GALLERY(BattlePrepareWindow) {
    IoCHelper::instantiate<BattlePreparePresenter>()->init(ambush());
}

GALLERY_VARIANT(BattlePrepareWindow, Rival) {
    // Starts from the ambush and turns it into a clan war with a price and an enemy id; the turns
    // and the timer go through the presenter, once init() has been called.
    auto parameters = ambush();
    parameters.price = goldAndExperience(150, 0);
    parameters.enemyId = "2002";
    parameters.battleType = BattleType::ClanWar;
    const auto presenter = IoCHelper::instantiate<BattlePreparePresenter>();
    presenter->init(parameters);
    presenter->showTurnsCount(12);
    presenter->setTimer(1500);
}

GALLERY(TacticsWindow) {
    IoCHelper::instantiate<BattlePreparePresenter>()->init(ambush());
    waitForInterface();
    tap("_tacticsButton");
}

GALLERY_VARIANT(TacticsWindow, All) {
    IoCHelper::instantiate<BattlePreparePresenter>()->init(ambush());
    waitForInterface();
    tap("_tacticsButton");
    // A second wait, because the tab belongs to the window that the tap has just opened.
    waitForInterface();
    tap("TacticsWindow/Tabs/All");
    tap("factionIconsList/skeleton/Icon");
}

GALLERY(BattleEndWindow) {
    const Ptr<BattleResult> result = resultOf(BattleType::MainEncounter, true);
    // One step of three forward, from 1 to 2: the encounter is not finished, and no chest is set.
    result->progress = make<ProgressRelative>();
    result->progress->previous = 1;
    result->progress->current = 2;
    result->progress->max = 3;
    result->rewards = goldAndExperience(450, 60);
    showEnd(result, BattleEndMode::Claim);
    runSeconds(1.5f);
    expectTheWindowBetweenTheBarAndTheBottom();
}

GALLERY_VARIANT(BattleEndWindow, CompletionChest) {
    const Ptr<BattleResult> result = resultOf(BattleType::MainEncounter, true);
    // From 2 to 3 of 3 the encounter is complete, so the result carries a chest beside the
    // battle's own reward: 300 gold and 20 premium on top of 200 gold.
    result->progress = make<ProgressRelative>();
    result->progress->previous = 2;
    result->progress->current = 3;
    result->progress->max = 3;
    result->rewards = goldAndExperience(200, 60);
    const Ptr<RecompenseHelper> chest = goldAndExperience(300, 0);
    chest->premium = 20;
    result->completionChest = make<RecompenseHandle>(nullptr, chest);
    showEnd(result, BattleEndMode::Claim);
    runSeconds(1.5f);
    expectTheWindowBetweenTheBarAndTheBottom();
}

/// The last battle of an encounter: the crew's cards stand on the crew, the chest's hero and gear beside the rest.
Ptr<BattleResult> encounterWithHeroCards(const List<std::string>& benched = {}) {
    const Ptr<BattleResult> result = resultOf(BattleType::MainEncounter, true);
    result->progress = make<ProgressRelative>();
    result->progress->previous = 0;
    result->progress->current = 1;
    result->progress->max = 1;
    result->rewards = goldAndExperience(200, 32);
    result->rewards->battle_points = 5;
    for (const Ptr<PlayerHero>& hero : result->heroesAfterBattle) {
        result->rewards->hero_exp[hero->id] = 3;
    }
    for (const std::string& hero : benched) {
        // Assigned, not added: a benched hero who is in the crew after all still gets 3, not 6.
        result->rewards->hero_exp[hero] = 3;
    }
    const Ptr<RecompenseHelper> chest = goldAndExperience(300, 0);
    chest->hero_exp["teko"] = 8;
    chest->inventory["tidewell_boots:1"] = 1;
    result->completionChest = make<RecompenseHandle>(nullptr, chest);
    return result;
}

GALLERY_VARIANT(BattleEndWindow, HeroCards) {
    showEnd(encounterWithHeroCards(), BattleEndMode::Claim);
    runSeconds(1.5f);
    expectTheWindowBetweenTheBarAndTheBottom();
}

/// Two of the heroes that the encounter pays stayed on the bench: their cards are tiles, and the frame widens for them.
GALLERY_VARIANT(BattleEndWindow, HeroCardsOfTheBench) {
    showEnd(encounterWithHeroCards({"bram", "pip"}), BattleEndMode::Claim);
    runSeconds(1.5f);
    expectTheWindowBetweenTheBarAndTheBottom();
}

GALLERY_VARIANT(BattleEndWindow, Defeat) {
    // This defeat sets no progress, reward or chest, and asks for Retry where the won scenes ask
    // for Claim.
    showEnd(resultOf(BattleType::PvPShip, false), BattleEndMode::Retry);
    runSeconds(1.5f);
    expectTheWindowBetweenTheBarAndTheBottom();
}

/// A lost attack on a site takes nothing off the holder's wait, and the bar says so.
GALLERY_VARIANT(BattleEndWindow, DefeatAtASite) {
    const Ptr<BattleResult> result = resultOf(BattleType::PVPBuilding, false);
    result->buildingResult = make<BuildingResult>();
    // The wait before and after is the same 1800 of 5400, so the result holds no gain to show.
    result->buildingResult->buildingOverallTime = 5400;
    result->buildingResult->buildingTimeBeforeBattle = 1800;
    result->buildingResult->buildingTimeAfterBattle = 1800;
    showEnd(result, BattleEndMode::Retry);
    runSeconds(1.5f);
    expectTheWindowBetweenTheBarAndTheBottom();
}

// Two foes' small cards side by side, with their base damage and health.
GALLERY(GUIBattleHeroInfo) {
    putPanelsAway();
    const List<Ptr<GOHero>> foes = enemiesNamed({"pikeman", "morwen"});
    for (int i = 0; i < foes.count(); ++i) {
        const Ref<GUIBattleHeroInfo> card =
            service<IGUILoader>()->loadWidget<GUIBattleHeroInfo>(GUICanvasGlobalContainer::windowsContainer());
        card->setValues(foes[i]);
        card->rectTransform()->setAnchoredPosition({i == 0 ? -360.0f : 360.0f, 0});
        // The card has to show the health rounded to a whole number, as text without a fraction.
        EXPECT_EQ(SceneUtils::findChildRecursive(card->object(), "heroHPText")->getComponent<Text>()->text(),
                  std::to_string(roundToInt(foes[i]->BaseMaxHealth)));
    }
    runSeconds(1);
}

// A team's row of tactics with its second slot taken up, and the panel telling of that tactic.
GALLERY(GUITacticsSelector) {
    const Ref<SceneObject> sheet = showSheet(
        "Tactics", 1400, 840, "  - {use: GUI/Widgets/GUITacticsSelector, anchor: center, position: [0, -40]}\n");
    const Ref<GUITacticsSelector> selector = sheet->getComponentInChildren<GUITacticsSelector>();
    selector->setCurrentTactics({"broadside", "second_wind", "war_cry"});
    // Slots count from 0, so Slot1 holds second_wind.
    tap("Slots/Slot1");
    const auto table = make<BattleTactic>();
    table->VampireCoef = {0.1f, 0.15f};
    table->SelfDamagePercent = {0.05f, 0.1f};
    // The panel gets the same tactic that the tapped slot holds, and gets it before it is shown.
    sheet->getComponentInChildren<GUIInfoTactic>(true)->setTactic(make<BattleTacticExtension>("second_wind", table, 2));
    selector->showInfoTactic();
    runSeconds(1);
}

} // namespace
} // namespace tw
