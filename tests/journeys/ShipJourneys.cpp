#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/scene/heroes/HeroController.h"
#include "game/core/scene/SceneObjects.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/graphics/ocean/PlaneOcean.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/ships/techtree/scene/CabinInfo.h"
#include "game/ships/techtree/scene/ShipCameraController.h"
#include "standin/rules/Call.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

// This cabin has to be unlocked with tech_tree_unlock_buff before it can be improved with
// tech_tree_level_up.
constexpr char kLockedCabin[] = "ship_gold_buff";

class ShipJourney : public Journey {
protected:
    // Passes the screen options on, so that a derived fixture can run the same helpers at another
    // size.
    explicit ShipJourney(const EngineTestOptions& screen = {}) : Journey(screen) {}

    // Starts from the map. The window's name can be right before the cabins have their labels, so
    // one label is waited for as well; tapCabin uses the labels without checking for null.
    void openShip() {
        tap("TransitionPanel/quest");
        waitForInterface();
        tap("TransitionPanel/ship");
        waitUntil([&] { return screenName() == "TechTreeScreen" && topWindowName() == "ShipInfoWindow"; });
        waitUntil([&] { return bool(cabinLabel("ship_hp_buff")); });
        waitForInterface();
    }

    // The cabin object is named after its buff, and the label is a component somewhere below it.
    // Gives null when no tagged cabin has that name.
    static Ref<CabinInfo> cabinLabel(const std::string& buff) {
        for (const Ref<SceneObject>& cabin : SceneObject::findWithTag("ShipCabin")) {
            if (cabin->name() == buff) {
                return cabin->getComponentInChildren<CabinInfo>();
            }
        }
        return nullptr;
    }

    // Precondition: openShip has run and the cabin exists, because the label is dereferenced at
    // once. The tap goes to the label's object, and the camera may still be moving when this
    // returns.
    void tapCabin(const std::string& buff) {
        tap(cabinLabel(buff)->object());
        waitUntil([&] { return topWindowName() == "ShipUpgradeWindow"; });
        waitForInterface();
    }

    /// A pay button's name says whether the player can afford it.
    bool shows(const std::string& path) {
        // objectAt throws for a path that is not there. Turning that into false lets a wait poll
        // for a button that has not been created yet, and lets a test check that one is gone.
        try {
            return objectAt(path)->activeInHierarchy();
        } catch (const Error&) {
            return false;
        }
    }

    static float fieldOfView() { return SceneObjects::ShipCamera::instance()->TargetCamera->fieldOfView; }

    // Matches the start of the name only, because the rest of it changes with what the player can
    // afford. Buttons without a price are passed over, and finding none throws rather than
    // returning a price of 0.
    static int skipPrice() {
        for (const Ref<PayElement>& button : SceneObject::findAllOfType<PayElement>()) {
            if (button->object()->name().starts_with("skipUpgrade") && button->required()) {
                return button->required()->premium;
            }
        }
        throw Error("No skip price is shown");
    }

    std::size_t sent(const std::string& command) { return standin().requests(command).size(); }
};

TEST_F(ShipJourney, ACabinIsFittedOutImprovedAndFinishedAtOnceAndTheShipRenamed) {
    startAs("veteran");
    openShip();
    EXPECT_FALSE(objectAt("Places")->getComponentsInChildren<HeroController>().empty()) << "the crew is on deck";
    saveShot("ShipBrig");
    // The cabins' labels belong to the interface: the ship's camera sees them, and the water mirrors none of them.
    const int mirrored = SceneObject::findOfType<PlaneOcean>()->reflection.renderLayers;
    const int seen = SceneObjects::ShipCamera::instance()->TargetCamera->cullingMask;
    for (const Ref<SceneObject>& cabin : SceneObject::findWithTag("ShipCabin")) {
        for (const Ref<Graphic>& part :
             cabin->getComponentInChildren<CabinInfo>()->getComponentsInChildren<Graphic>()) {
            EXPECT_FALSE(Layers::contains(mirrored, part->object()->layer())) << part->object()->path();
            EXPECT_TRUE(Layers::contains(seen, part->object()->layer())) << part->object()->path();
        }
    }

    // Taken before any cabin is opened, so it can serve at the end as the value that the camera
    // must return to.
    const float wide = fieldOfView();
    tapCabin(kLockedCabin);
    EXPECT_LT(fieldOfView(), wide) << "the camera zooms in on the cabin";
    // Inactive children are left out, as they are not shown; just the two visible requirements are
    // expected, each with its "pass" mark on.
    const List<Ref<SceneObject>> lines =
        objectAt("requementsRect")->children().filter([](const Ref<SceneObject>& line) { return line->activeSelf(); });
    ASSERT_EQ(lines.count(), 2);
    for (const Ref<SceneObject>& line : lines) {
        EXPECT_TRUE(SceneUtils::findChildRecursive(line, "pass")->activeSelf());
    }
    saveShot("ShipUpgradeLocked");
    EXPECT_EQ(textAt("ShipUpgradeWindow/buffNum"), "+2%") << "the percent as the language writes it";
    // The buff's picture tells what its kind does.
    tap("ShipUpgradeWindow/buffIcon");
    waitUntil([&] {
        return showsText("Gold cash-back") && showsText("The share of spent gold that your purser wins back.");
    });
    tap("ShipUpgradeWindow/buffIcon");
    waitForInterface();

    // Fitting out: the step's countdown runs, and the window offers to finish it rather than to pay again.
    tap("ShipUpgradeWindow/upgrade_affordable");
    // Waits for both sides: the request has reached the server, and the window has gone over to
    // the running step. Either alone could be true too early for the checks below.
    waitUntil([&] { return sent("tech_tree_unlock_buff") == 1 && shows("ShipUpgradeWindow/skipUpgrade_affordable"); });
    EXPECT_FALSE(shows("ShipUpgradeWindow/upgrade_affordable"));
    EXPECT_TRUE(cabinLabel(kLockedCabin)->object()->find("updateTimer")->activeSelf());

    // The server finishes the step when its time has come.
    waitUntil([&] { return shows("ShipUpgradeWindow/preUpgrade"); }, 90);
    // The game asks the server with "check" while the countdown runs out, so at least one such
    // request must have been made by now.
    EXPECT_GE(sent("check"), 1u);
    tap("ShipUpgradeWindow/preUpgrade");
    waitForInterface();
    tap("ShipUpgradeWindow/upgrade_affordable");
    waitUntil([&] { return sent("tech_tree_level_up") == 1 && shows("ShipUpgradeWindow/skipUpgrade_affordable"); });
    runSeconds(1);
    const int price = skipPrice();
    // A little over two minutes, enough for the price of the remaining time to drop visibly below
    // the one read before.
    runSeconds(125);
    EXPECT_LT(skipPrice(), price) << "the price falls with the time left";
    saveShot("ShipUpgradeProgress");
    // The time left is read beside the hammer and above the button that finishes the step, under neither.
    const auto rectOf = [&](const std::string& path) { return RectTransform::of(objectAt(path))->screenRect(); };
    const Rect timeLeft = rectOf("ShipUpgradeWindow/upgradeTimer");
    EXPECT_FALSE(timeLeft.overlaps(rectOf("ShipUpgradeWindow/upgradeProgress")));
    EXPECT_FALSE(timeLeft.overlaps(rectOf("ShipUpgradeWindow/skipUpgrade_affordable")));
    // Read right before the tap. The earlier price is 125 seconds old and higher, so the sum below
    // would not come out with it.
    const int premium = standin().player("wealth.premium").get<int>();
    const int skipCost = skipPrice();
    tap("ShipUpgradeWindow/skipUpgrade_affordable");
    waitUntil([&] { return sent("tech_tree_skip_time") == 1 && shows("ShipUpgradeWindow/preUpgrade"); });
    EXPECT_EQ(standin().player("wealth.premium").get<int>(), premium - skipCost);
    // One unlock and one improvement together make level 1, so fitting the cabin out does not
    // count as a level.
    EXPECT_EQ(standin().player("tech_tree.buffs.ship_gold_buff.current_lvl").get<int>(), 1);

    tap("ShipUpgradeWindow/_closeButton");
    waitUntil([&] { return topWindowName() == "ShipInfoWindow"; });
    // Gives the camera time to finish zooming out, because the comparison allows only rounding
    // error.
    runSeconds(1);
    EXPECT_FLOAT_EQ(fieldOfView(), wide) << "and out again";

    type("ShipInfoWindow/NameField", "Sea Wolf");
    pressEnter();
    waitUntil([&] { return sent("tech_tree_change_name") == 1; });
    EXPECT_EQ(standin().player("tech_tree.ship_name"), "Sea Wolf");

    tap("ShipInfoWindow/_closeButton");
    waitUntil([&] { return screenName() == "sc_region_1"; });
    // The finished cabin is told by the toast awaited below, and no ship upgrade notice may be
    // pending beside it.
    EXPECT_TRUE(service<IGUINotificationAggregator>()->notificationsForType(NotificationType::ShipUpgrade).empty());
    waitUntil([&] { return showsText("The carpenters have finished a cabin."); });
    saveShot("ShipToastOnTheMap");
}

// The crow's nest looked into and left, then the chart room improved, finished at once, improved again and left with
// the back key, each tap as soon as the last window has gone: the whole ship comes back into view, every label at the
// size it came in at, and the chart room's label says what its window said.
class ShipJourneyInWords : public ShipJourney, public testing::WithParamInterface<std::string> {
protected:
    ShipJourneyInWords() : ShipJourney({.width = 1280, .height = 720}) {}
};

TEST_P(ShipJourneyInWords, TheShipComesBackWhateverCabinsWereOpenedAndClosed) {
    useProfile("veteran");
    // The locale is written into the player's profile before start, so the game comes up in it and
    // needs no restart from the settings window.
    standin().editPlayer({{"game_profile", {{standin().userId(), {{"locale", GetParam()}}}}}});
    start();
    openShip();
    const float wide = fieldOfView();
    // The scales come in the order in which the cabins are found, and the lists are compared entry
    // by entry, so a single label of another size is enough to fail.
    const auto labelScales = [&] {
        return SceneObject::findWithTag("ShipCabin").map([](const Ref<SceneObject>& cabin) {
            return cabinLabel(cabin->name())->transform()->localScale();
        });
    };
    const List<Vec3> scales = labelScales();
    // The first cabin is left by its close button and the second by the back key, so both ways out
    // have to restore the view.
    tapCabin("ship_crit_buff");
    tap("ShipUpgradeWindow/_closeButton");
    waitUntil([&] { return topWindowName() == "ShipInfoWindow"; });

    tapCabin("ship_bp_buff");
    tap("ShipUpgradeWindow/preUpgrade");
    waitForInterface();
    tap("ShipUpgradeWindow/upgrade_affordable");
    waitUntil([&] { return sent("tech_tree_level_up") == 1 && shows("ShipUpgradeWindow/skipUpgrade_affordable"); });
    // The half-hour build reads its half hour until a whole minute of it has gone, and the two hours' build its hours.
    const std::string minutes = service<ILocalization>()->localizedOrKey("time.short.minute");
    // Two seconds in, 29 minutes and 58 seconds are left. The label must still say 30, so a time
    // that is rounded down would fail here.
    runSeconds(2);
    EXPECT_EQ(textAt("ShipUpgradeWindow/upgradeTimer/_text"), "30" + minutes);
    saveShot("ShipBuildStarted_" + GetParam());
    tap("ShipUpgradeWindow/skipUpgrade_affordable");
    waitUntil([&] { return sent("tech_tree_skip_time") == 1 && shows("ShipUpgradeWindow/preUpgrade"); });
    tap("ShipUpgradeWindow/preUpgrade");
    waitForInterface();
    tap("ShipUpgradeWindow/upgrade_affordable");
    // The count is 2 because the first improvement's request is still included; waiting for 1
    // would not show that the second was sent.
    waitUntil([&] { return sent("tech_tree_level_up") == 2 && shows("ShipUpgradeWindow/skipUpgrade_affordable"); });
    runSeconds(2);
    EXPECT_EQ(textAt("ShipUpgradeWindow/upgradeTimer/_text"),
              "2" + service<ILocalization>()->localizedOrKey("time.short.hour"));
    saveShot("ShipSecondBuildStarted_" + GetParam());
    pressBack();
    waitUntil([&] { return topWindowName() == "ShipInfoWindow"; });
    runSeconds(1);
    saveShot("ShipAfterTheCabins_" + GetParam());

    EXPECT_FLOAT_EQ(fieldOfView(), wide) << "the camera is back from its close-ups";
    EXPECT_EQ(labelScales(), scales) << "no label has grown over the ship";
    // Two improvements were made and both paid to finish or started: the server already counts
    // level 2, and the label's "2/4" below has to agree with it.
    EXPECT_EQ(standin().player("tech_tree.buffs.ship_bp_buff.current_lvl").get<int>(), 2);
    const Ref<CabinInfo> chartRoom = cabinLabel("ship_bp_buff");
    EXPECT_EQ(SceneUtils::findChildRecursive<Text>(chartRoom->object(), "level")->text(), "2/4");
    EXPECT_EQ(SceneUtils::findChildRecursive<Text>(chartRoom->object(), "progressNum")->text(),
              "+" + GUIUtils::formatPercent(15));

    // To the shipyard and back: the same ship, whole.
    tap("ShipInfoWindow/BuyShip");
    waitUntil([&] { return topWindowName() == "ShopWindow"; });
    waitForInterface();
    pressBack();
    waitUntil([&] { return topWindowName() == "ShipInfoWindow"; });
    // The same comparisons as before the shipyard, after a second for the camera to settle, since
    // coming back from the shop sets the ship's screen up again.
    runSeconds(1);
    EXPECT_FLOAT_EQ(fieldOfView(), wide);
    EXPECT_EQ(labelScales(), scales);
    EXPECT_EQ(SceneUtils::findChildRecursive<Text>(cabinLabel("ship_bp_buff")->object(), "level")->text(), "2/4");
}

// The test runs once for each locale. The value is also added to the screenshots' names, so that
// the runs do not share them.
INSTANTIATE_TEST_SUITE_P(In, ShipJourneyInWords, testing::Values("es_ES", "de_DE"));

/// A name that the server refuses does not stay on the plate.
TEST_F(ShipJourney, ARefusedNameGivesWayToTheShipsOwn) {
    startAs("veteran");
    openShip();
    // Replaces the server's answer to the rename, so each attempt is refused with this code
    // whatever the name. The error has to be tolerated before the name is sent, because a journey
    // fails on logged errors.
    standin().script("tech_tree_change_name", [](standin::Call&) { standin::require(false, "name_taken"); });
    tolerateErrors("name_taken");
    type("ShipInfoWindow/NameField", "Kraken");
    pressEnter();
    waitUntil([&] { return !standin().refusals().empty(); });
    // The refusal is recorded on the server's side first; the game gets a couple of frames to take
    // it in and put the old name back.
    runFrames(2);
    EXPECT_EQ(textAt("ShipInfoWindow/NameField/_label"), "Second Wind");
}

TEST_F(ShipJourney, AShipBoughtFromTheShipsWindowLeavesItsCabinsOpenToATap) {
    startAs("veteran");
    openShip();
    tap("ShipInfoWindow/BuyShip");
    waitUntil([&] { return topWindowName() == "ShopWindow"; });
    waitForInterface();
    runSeconds(0.5f);
    tap("ship_frigate/buyButton_affordable");
    waitUntil([&] { return topWindowName() == "SimpleWarningWindow"; });
    waitForInterface();
    tap("SimpleWarningWindow/okButton");
    waitUntil([&] { return sent("pack_buy") == 1; });
    // The ship's screen comes again over the same ship's deck.
    waitUntil([&] { return screenName() == "TechTreeScreen" && topWindowName() == "ShipInfoWindow"; });
    // The right screen and window can be in front while an effect still blocks input, and a tap
    // made then would not reach the cabin.
    waitUntil([&] { return !service<IGameEffects>()->inputBlocked(); });
    waitForInterface();
    // Tapped directly rather than through tapCabin, as the wait that follows also demands that
    // input is free again once the cabin's window is open.
    tap(cabinLabel(kLockedCabin)->object());
    waitUntil([&] { return topWindowName() == "ShipUpgradeWindow" && !service<IGameEffects>()->inputBlocked(); });
}

} // namespace
} // namespace tw
