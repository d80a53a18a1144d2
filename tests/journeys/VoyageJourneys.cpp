#include "FirstLesson.h"
#include "base/Format.h"
#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/scene/gestures/GestureClick.h"
#include "game/battle/scene/gestures/GestureManagerView.h"
#include "game/battle/scene/gestures/GestureMultiSelect.h"
#include "game/battle/scene/hud/BattlePortrait.h"
#include "game/battle/scene/tactics/TacticIcon.h"
#include "game/data/Position.h"
#include "game/data/heroes/BattleEnums.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/core/IGameEffects.h"
#include "game/map/camera/PlaneCameraController.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

constexpr char kRegion[] = "sc_region_1";
constexpr char kWorld[] = "GlobalMapScreen";
constexpr char kFirstEncounter[] = "smugglers_cove";
// The region's last battle is close for a crew of the first level, and the gestures follow the clock.
constexpr int kRetries = 10;
// Long enough for an exhausted hero of the first crew to recover all its stamina.
constexpr int kFullRestSeconds = 4 * 600 + 60;

/// A newcomer's first voyage, tapped and swiped as a player would, at the shape of a wide phone.
class VoyageJourney : public Journey {
protected:
    VoyageJourney() : Journey({.width = 1560, .height = 720}) {}

    static std::string label(const std::string& encounter) { return "SceneObjectLabels/" + encounter + "@" + kRegion; }

    static float fov() { return PlaneCameraController::instance()->getPosition()->w; }

    void look(const std::string& name) { checkLooks(format("voyage_{0}_{1}", ++_shots, name)); }

    void waitForMap() {
        waitUntil([&] { return screenName() == kRegion && !service<IGameEffects>()->inputBlocked(); }, 120);
        waitForInterface();
    }

    void press(std::string_view path) {
        waitUntil([&] { return canTap(path); });
        tap(path);
        waitForInterface();
    }

    /// From the map to the end window, with the heroes that the game chose.
    void fight(const std::string& encounter) {
        restIfWeary();
        // Once the first lesson is over, a captain signs on and has a word at the landing first.
        const standin::Json recruit = standin().player("quests.current.quest_tutorial_captain.nodes.recruit");
        if (recruit.is_object() && recruit.value("needs_client_actions", "") == "init") {
            meetTheCaptainAtTheLanding(*this);
        }
        const float zoom = _zoomBeforeTheLesson ? *std::exchange(_zoomBeforeTheLesson, std::nullopt) : fov();
        setOff(encounter);
        playBattle(encounter);
        if (screenName() != kRegion) {
            return;
        }
        waitForMap();
        EXPECT_NEAR(fov(), zoom, 0.1f) << "the map comes back at the zoom that the player left it at";
    }

    /// From the map, or the encounter's window that the first lesson leaves open, to the battle.
    void setOff(const std::string& encounter) {
        const std::string icon = label(encounter) + "/_iconBackground";
        const std::string arrow = label(encounter) + "/_pointerBackground";
        // The first lesson leads to the first encounter by the hand, and leaves its window open.
        if (!topWindowName().starts_with("EncounterWindow")) {
            saveShot(format("voyage_{0}_{1}_map", ++_shots, encounter));
            waitUntil([&] { return canTap(icon) || canTap(arrow); });
            if (!canTap(icon)) {
                tap(arrow);
                runSeconds(1.5f);
            }
            tap(icon);
            waitUntil([&] { return topWindowName().starts_with("EncounterWindow"); });
        }
        waitForInterface();
        look(encounter + "_encounter");
        press("fightButton");
        if (encounter == kFirstEncounter) {
            // The lesson points at the hero who hates someone in the enemy's crew, until the battle begins.
            waitUntil([&] { return static_cast<bool>(SceneObject::findActive("hand_hate")); });
            runSeconds(0.5f);
            EXPECT_TRUE(SceneObject::findActive("hand_hate")->parent()->name().starts_with("HeroPortrait_bram"));
        }
        look(encounter + "_preparation");
        tap("_startBattleButton_affordable");
        waitUntil([&] { return screenName() != kRegion; }, 60);
        EXPECT_FALSE(static_cast<bool>(SceneObject::findActive("hand_hate")));
    }

    void playBattle(const std::string& encounter) {
        const int gestures = _gestures;
        playToTheEndWindow(encounter);
        // The gestures are played by the clock, so a battle may be lost; the crew tries again, as a player would.
        for (int retry = 0; retry < kRetries && lost(); ++retry) {
            look(encounter + "_lost");
            _careful = true;
            if (weary()) {
                // Another try costs stamina that a weary crew may lack: the player goes back to rest, and returns.
                press("BattleEndWindow/_closeButton");
                passCelebrations();
                restIfWeary();
                setOff(encounter);
            } else {
                press("retryButton");
                press("_startBattleButton_affordable");
            }
            playToTheEndWindow(encounter);
        }
        _careful = false;
        EXPECT_GT(_gestures, gestures) << encounter << " was fought with the gestures";
        look(encounter + "_won");
        press("BattleEndWindow/_claimButton");
        press("BattleEndWindow/_closeButton");
        passCelebrations();
    }

    /// Once the lesson is over every battle and every retry tires the crew, and the region holds more battles than a
    /// crew has stamina for; so before each encounter a player who finds the crew weary closes the game until it has
    /// rested, and comes back to fight on.
    void restIfWeary() {
        if (!weary()) {
            return;
        }
        closeClient();
        clock()->advance(TimeSpan::fromSeconds(kFullRestSeconds));
        start();
        waitForMap();
        EXPECT_FALSE(weary());
    }

    bool weary() {
        for (const auto& id : standin().player("heroes.team")) {
            // A hero still recovering has the time of its next part of stamina.
            if (standin().player("heroes.by_id." + id.get<std::string>() + ".stamina_timestamp") != 0) {
                return true;
            }
        }
        return false;
    }

    /// Once the end window offers its way on: to try again, or to claim the reward.
    bool lost() {
        waitUntil([&] { return canTap("retryButton") || canTap("BattleEndWindow/_claimButton"); });
        return canTap("retryButton");
    }

    void playToTheEndWindow(const std::string& encounter) {
        bool looked = false;
        waitUntil(
            [&] {
                if (topWindowName().starts_with("BattleEndWindow")) {
                    return true;
                }
                if (!looked && SceneObject::findActive("TargetPrompt")) {
                    look(encounter + "_battle");
                    looked = true;
                }
                playGesture();
                return false;
            },
            600);
        waitForInterface();
    }

    /// Looks at each window that celebrates something on the way back to the map, and taps on.
    void passCelebrations() {
        for (;;) {
            waitUntil([&] { return !topWindowName().empty() || screenName() == kRegion || screenName() == kWorld; },
                      120);
            waitForInterface();
            const std::string window = topWindowName();
            if (window.empty()) {
                return;
            }
            EXPECT_TRUE(SceneObject::findAllOfType<RewardBlender>().empty())
                << window << " has the rewards of the window before it rising over it";
            look(window);
            if (canTap(window + "/_claimButton")) {
                press(window + "/_claimButton");
            }
            press(window + "/ContinueButton");
        }
    }

    /// Does what the battle asks for now, if anything; after a loss the player waits for the bar's best zone.
    void playGesture() {
        if (playWhatTheBattleAsks(*this, _careful ? QTEResult::Great : QTEResult::Good)) {
            ++_gestures;
        }
    }

    int _shots = 0;
    int _gestures = 0;
    bool _careful = false;
    /// The map zooms in on the encounter that the first lesson opens, and back to this once it is won.
    std::optional<float> _zoomBeforeTheLesson;
};

TEST_F(VoyageJourney, ANewcomerConsentsAndWinsTheFirstRegionWithTheHeroesTheGameGives) {
    standin().patchWebAnswer("/gdpr", {{"gdpr", true}});
    launch();
    waitUntil([&] { return topWindowName().starts_with("GDPRWindow"); }, 60);
    waitForInterface();
    look("consent");
    tap("GDPRWindow/agreeCheck");
    tap("GDPRWindow/apply");
    waitForGame();
    waitForMap();
    look("region");
    passTheIntro(*this, false);
    listenToTheFirstTalk(*this);
    runSeconds(1.5f);
    _zoomBeforeTheLesson = fov();
    followTheHandToTheCove(*this);

    // Each encounter opens once the one before it is won, battle by battle.
    for (const auto& [encounter, battles] :
         {std::pair("smugglers_cove", 1), std::pair("fishers_landing", 2), std::pair("whispering_reef", 2),
          std::pair("gullwing_light", 3), std::pair("sables_den", 3)}) {
        for (int battle = 0; battle < battles; ++battle) {
            fight(encounter);
        }
    }
    // The next region opens, and the world map shows the way there.
    waitUntil([&] { return screenName() == kWorld && !service<IGameEffects>()->inputBlocked(); });
    waitForInterface();
    look("world");
    EXPECT_EQ(standin().player("flags.complete_region_1"), 1);
    // The lesson has run to its end: the way to the cove, and the first battle with its gesture that cannot fail.
    EXPECT_TRUE(standin().player("quests.completed").contains("quest_tutorial"));
    EXPECT_EQ(reportsOf(*this, "quest_tutorial"), 2u);
    EXPECT_EQ(standin().player("flags.open_region_2"), 1);

    // The second island is shown under the letterbox, and its first door pointed at and explained.
    tap("SceneObjectLabels/region_2/_iconBackground");
    waitForInterface();
    tap("RegionInfoWindow/_enterRegionButton");
    waitUntil([&] { return screenName() == "sc_region_2"; }, 60);
    waitUntil([&] { return service<IGameEffects>()->letterboxed(); });
    waitUntil([&] { return static_cast<bool>(SceneObject::findActive("arrow_customs")); });
    EXPECT_FALSE(service<IGameEffects>()->letterboxed());
    runSeconds(1);
    look("second_island");
    EXPECT_TRUE(showsText("A new island, and the customs house is its first door. Tap it to see who keeps it."));
    tap("SceneObjectLabels/customs_house@sc_region_2/_iconBackground");
    waitUntil([&] { return topWindowName().starts_with("EncounterWindow"); });
    waitForInterface();
    EXPECT_FALSE(static_cast<bool>(SceneObject::findActive("arrow_customs")));
    look("second_island_encounter");
    // The question of pushes, its last step, was answered on this device at the start.
    waitUntil([&] { return standin().player("quests.completed").contains("quest_tutorial_region_2"); });
    EXPECT_TRUE(topWindowName().starts_with("EncounterWindow"));
    EXPECT_EQ(reportsOf(*this, "quest_tutorial_region_2"), 1u);
    EXPECT_EQ(standin().player("flags.visited_region_2"), 1);
    // The rest of the game's content is fetched behind a fader, which then lifts.
    EXPECT_EQ(standin().requests("set_bundle_part").size(), 1u);
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
}

} // namespace
} // namespace tw
