#include "base/Text.h"
#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/entry/preview/GOHeroUnknown.h"
#include "game/battle/scene/heroes/HeroController.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerWealth.h"
#include "game/heroes/development/gear/views/GearItem.h"
#include "game/heroes/roster/info/GUICharacterStandPoint.h"
#include "game/heroes/roster/info/HeroInfoScreen.h"
#include "game/platform/stat/IStat.h"
#include "game/platform/stat/StatEvent.h"
#include "journeys/RealStates.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

// The helpers are public because the plain functions in WaitedRequest call them from outside the
// class.
class HeroInfoJourney : public Journey {
public:
    HeroInfoJourney() { useProfile("veteran"); }

    void startOn(const std::string& id) {
        start();
        const auto& heroes = service<IHeroCollectionModel>()->heroes();
        // The screen receives the whole list besides the chosen hero, since swipes move through
        // that list.
        HeroInfoScreen::onHeroInfo(heroes, heroes.find([&](const Ptr<PlayerHero>& hero) { return hero->id == id; }));
        waitUntil([&] { return topWindowName() == "HeroInfoWindow"; });
        waitForInterface();
    }

    /// The server refuses the command, and nothing is paid.
    void pressRefused(std::string_view path, const std::string& command) {
        const standin::Json wealth = standin().player("wealth");
        // Compared as a difference, so a test may have several commands refused one after another.
        const std::size_t refusals = standin().refusals().size();
        standin().refuse(command, "not_now");
        tolerateErrors("not_now");
        press(path);
        // A refusal may or may not bring up a message box. Closing it here leaves the hero's
        // window on top either way, ready for the caller's next press.
        if (topWindowName() == "MessageBoxWindow") {
            pressBack();
            waitForInterface();
        }
        EXPECT_EQ(standin().refusals().size(), refusals + 1);
        EXPECT_EQ(standin().player("wealth"), wealth);
        expectWealthIsRight();
    }

    // Compares gold, premium and battle points. It belongs after the answer has been handled, as
    // the client may hold the old sums until then.
    void expectWealthIsRight() {
        const Ptr<PlayerWealth> wealth = service<IPlayerState>()->state()->wealth;
        EXPECT_EQ(standin().player("wealth.gold"), wealth->gold);
        EXPECT_EQ(standin().player("wealth.premium"), wealth->premium);
        EXPECT_EQ(standin().player("wealth.battle_points"), wealth->battle_points);
    }

    /// The gear places stand left to right in their own order, whatever was put on them.
    void expectGearPlacesInOrder() {
        waitForInterface();
        // Lies left of any real position, so the first place passes; from then on each centre must
        // lie strictly right of the one before, and two places on the same spot fail.
        float left = -1e9f;
        for (const char* place : {"1", "2", "3", "4"}) {
            const float x = RectTransform::of(objectAt(std::string("_gearLayout/") + place))->screenRect().center().x;
            EXPECT_GT(x, left) << "the place " << place << " has moved";
            left = x;
        }
    }

    // The index counts the inventory's children from 0, so it depends on the paints that the
    // veteran is shown: here 1 leads to paint_gold and 6 to paint_kelp.
    void choosePaint(int index) {
        press("Slot1");
        tap(SceneObject::findActive("_inventory")->child(index));
        waitForInterface();
    }
};

/// A gem's or a book's empty place with nothing at hand to fill it says where they come from, and a tap there leads
/// to the shop rather than doing nothing.
TEST_F(HeroInfoJourney, AnEmptyPlaceWithNothingToFillItLeadsToTheShop) {
    for (const char* tab : {"_gemsTab", "_bookTab"}) {
        SCOPED_TRACE(tab);
        // The second round finds the game running with the shop open from the first, and only has
        // to clear the windows away.
        if (isInGame()) {
            closeTheWindows(*this);
        } else {
            // Replaces the veteran chosen by the constructor, which must happen before start().
            // The newcomer is the player with nothing at hand for these places.
            useProfile("newcomer");
            pastTheLessons(*this);
            start();
        }
        const auto& heroes = service<IHeroCollectionModel>()->heroes();
        HeroInfoScreen::onHeroInfo(heroes, heroes.front());
        waitUntil([&] { return topWindowName() == "HeroInfoWindow"; });
        waitForInterface();
        tap(std::string("HeroInfoWindow/") + tab);
        runSeconds(0.5f);
        // The search covers the whole scene, so the place must also be active; one on a tab that
        // is not shown could not be tapped.
        const Ref<GearItem> place = SceneObject::findAllOfType<GearItem>().find(
            [](const Ref<GearItem>& item) { return item->object()->activeInHierarchy() && item->isOutOfReach(); });
        ASSERT_TRUE(place);
        tap(place->object());
        waitUntil([&] { return topWindowName() == "ShopCategoriesWindow"; }, 5);
        waitForInterface();
    }
}

TEST_F(HeroInfoJourney, LevelsAndEnhancesAHero) {
    startOn("nalu");
    press("_upgradePreviewButton");
    pressRefused("Upgrade_affordable", "hero_upgrade");
    press("Upgrade_affordable");
    EXPECT_EQ(standin().player("heroes.by_id.nalu.l"), 16);

    press("_enhancePreviewButton");
    pressRefused("_enhancePayElement_affordable", "hero_enhance");
    // The refusal above was tried on the other pay element; this one pays the same enhancement
    // with battle points, which is why the purse check includes them.
    press("_enhanceBattlePointsPayElement_affordable");
    EXPECT_EQ(standin().player("heroes.by_id.nalu.enhancement"), 1);
    // The server counts one enhancement at this point, while the text on the screen reads II.
    EXPECT_TRUE(showsText("Enhance II"));
    expectWealthIsRight();

    pressBack();
    waitUntil([&] { return screenName().starts_with("sc_region"); });
}

TEST_F(HeroInfoJourney, RecruitsAHero) {
    // Level 0 with the status open turns the veteran's hero back into one who is still to be
    // recruited.
    standin().editPlayer({{"heroes", {{"by_id", {{"nalu", {{"=l", 0}, {"=enhancement", 0}, {"=status", "open"}}}}}}}});
    startOn("nalu");
    // The gear tab cannot be used before the hero is recruited; the same check with the opposite
    // result follows the payment.
    EXPECT_FALSE(canTap("_gearTab"));
    pressRefused("Unlock_affordable", "hero_upgrade");
    press("Unlock_affordable");
    EXPECT_EQ(standin().player("heroes.by_id.nalu.l"), 1);
    EXPECT_TRUE(canTap("_gearTab"));
    expectWealthIsRight();
}

TEST_F(HeroInfoJourney, RestoresStamina) {
    // With free skips in stock, the recovery might not have to be paid for, and this test is about
    // the payment.
    standin().editPlayer({{"inventory", {{"by_type", {{"consumable", {{"=stamina_free_skip", 0}}}}}}}});
    standin().editPlayer(
        {{"heroes", {{"by_id", {{"nalu", {{"=stamina", 25}, {"=stamina_timestamp", standin().now() + 500}}}}}}}});
    startOn("nalu");
    checkLooks("HeroInfoWindowTired");
    pressRefused("_skipRecoverPayElement_affordable", "hero_skip_time");
    press("_skipRecoverPayElement_affordable");
    EXPECT_EQ(standin().player("heroes.by_id.nalu.stamina"), 100);
    // With the stamina full there is nothing left to skip, so the offer to pay must be gone too.
    EXPECT_FALSE(canTap("_skipRecoverPayElement_affordable"));
    expectWealthIsRight();
}

TEST_F(HeroInfoJourney, CraftsAndEquipsGear) {
    // None of this blade is in stock, so the first place has to offer crafting instead of putting
    // on a piece already owned.
    standin().editPlayer({{"inventory", {{"by_type", {{"gear", {{"=native_blade:2", 0}}}}}}}});
    startOn("nalu");
    press("_gearTab");
    press("_gearLayout/1");
    pressRefused("_craftButton_affordable", "gear_craft");
    press("_craftButton_affordable");
    // Crafting also puts the piece on, with no further press. The place named 1 is entry 0 of the
    // server's gear list, and the place named 2 is entry 1.
    EXPECT_EQ(standin().player("heroes.by_id.nalu.gear")[0]["equipped"], 1);
    expectGearPlacesInOrder();

    press("_gearLayout/2");
    pressRefused("_addGearButton", "hero_add_gear");
    // The place is chosen again after the refusal, unlike the crafting above, where the button can
    // be pressed again at once.
    press("_gearLayout/2");
    press("_addGearButton");
    EXPECT_EQ(standin().player("heroes.by_id.nalu.gear")[1]["equipped"], 1);
    expectGearPlacesInOrder();
    expectWealthIsRight();
}

// A quick second tap on the fuse pays and fuses once: the server's refusal of the second would read as a failure of the
// fuse it carried out.
TEST_F(HeroInfoJourney, ADoubleTapFusesTheGearOnceAndSaysNothingWentWrong) {
    start();
    standin::Json gear = standin().player("heroes.by_id.nalu.gear");
    // Fills all the gear places, so that the hero's gear is ready to be fused.
    for (auto& slot : gear) {
        slot["equipped"] = 1;
    }
    // Sent to the running client, which is why startOn() is not used here: the gear has to arrive
    // between the start and the opening of the screen.
    standin().push("sync", {{"heroes", {{"by_id", {{"nalu", {{"=gear", gear}}}}}}}});
    settle();
    const auto& heroes = service<IHeroCollectionModel>()->heroes();
    HeroInfoScreen::onHeroInfo(heroes, heroes.find([&](const Ptr<PlayerHero>& hero) { return hero->id == "nalu"; }));
    waitUntil([&] { return topWindowName() == "HeroInfoWindow"; });
    waitForInterface();
    press("_gearTab");
    press("_upgradeGearPreviewButton");
    const auto level = standin().player("heroes.by_id.nalu.gear_level");
    // Two taps with no wait between them, so that the second falls before the first one's answer
    // has been dealt with.
    tap("_upgradeGearPayElement_affordable");
    tap("_upgradeGearPayElement_affordable");
    waitUntil([&] { return standin().player("heroes.by_id.nalu.gear_level") == level.get<int>() + 1; });
    // Leaves time for a second request or its refusal to turn up. The level alone would already be
    // right after the first fuse.
    runSeconds(2);
    EXPECT_EQ(standin().requests("hero_fuse").size(), 1u);
    EXPECT_TRUE(standin().refusals().empty());
    expectWealthIsRight();
}

TEST_F(HeroInfoJourney, BuysAPaintAndKeepsTheOldOneWhenRefused) {
    // With none of this paint in stock, choosing it offers the purchase.
    standin().editPlayer({{"inventory", {{"by_type", {{"gear", {{"=paint_kelp:1", 0}}}}}}}});
    startOn("nalu");
    const auto worn = [&] { return standin().player("heroes.by_id.nalu.paint")[0]["item_id"]; };
    press("_recolorButton");
    choosePaint(1);
    // paint_gold is already owned, so it is put on without paying and becomes the old paint that
    // the refused purchase must leave in place.
    press("_changeColor");
    EXPECT_EQ(worn(), "paint_gold");

    choosePaint(6);
    checkLooks("HeroRecolorWindowBuy");
    pressRefused("_buyButton_affordable", "buy_paint");
    EXPECT_EQ(worn(), "paint_gold");
    // Chosen once more after the refusal, since the purchase applies to the paint that is
    // selected.
    choosePaint(6);
    press("_buyButton_affordable");
    EXPECT_EQ(worn(), "paint_kelp");
    expectWealthIsRight();

    pressBack();
    waitForInterface();
    EXPECT_TRUE(canTap("_gearTab"));
}

/// A request whose button or chosen paint waits for its answer, and the steps up to the tap that sends it.
struct WaitedRequest {
    // The name under which the server loses the answer and counts the requests; it also names the
    // test case.
    const char* command;
    // A plain function pointer, so the lambdas given for it cannot capture and receive the journey
    // as their argument.
    void (*toTheTap)(HeroInfoJourney&);
    const char* button;
};

class LostAnswerOnTheHero : public HeroInfoJourney, public testing::WithParamInterface<WaitedRequest> {};

// The server runs the request and loses its answer with the connection up: the wait is given up at the bound of a
// request, the player is offered the way back, and the hero, the inventory and the purse come back as the server has
// them, paid once.
TEST_P(LostAnswerOnTheHero, IsGivenUpAndTheGameComesBackAsTheServerHasIt) {
    constexpr float kMostSeconds = 31;
    // Neither the blade nor the paint is in stock, so both cases have to send their request
    // instead of using a piece already owned.
    standin().editPlayer({{"inventory", {{"by_type", {{"gear", {{"=native_blade:2", 0}, {"=paint_kelp:1", 0}}}}}}}});
    startOn("nalu");
    GetParam().toTheTap(*this);
    tolerateErrors("given up");
    tolerateErrors("Restarting");
    // Set before the press and for this command alone, so the requests of the start and of the
    // steps before it are answered.
    standin().loseAnswer(GetParam().command);
    press(GetParam().button);
    // The request must have reached the server before the loss is played out; otherwise the test
    // would cover a request that was never run.
    waitUntil([&] { return !standin().requests(GetParam().command).empty(); });
    comeBackAfterTheLoss(kMostSeconds);
    // One request in the whole test: coming back must not send the paid command again.
    EXPECT_EQ(standin().requests(GetParam().command).size(), 1u);
    expectWealthIsRight();
    const Json shown = service<IGameModel>()->playerRaw();
    // The server's value passes through text because the two sides use different JSON types;
    // parsed again, it can be compared with the client's.
    EXPECT_EQ(shown["inventory"]["by_type"]["gear"], Json::parse(standin().player("inventory.by_type.gear").dump()));
    EXPECT_EQ(shown["heroes"]["by_id"]["nalu"], Json::parse(standin().player("heroes.by_id.nalu").dump()));
}

INSTANTIATE_TEST_SUITE_P(Requests, LostAnswerOnTheHero,
                         testing::Values(WaitedRequest{"gear_craft",
                                                       [](HeroInfoJourney& journey) {
                                                           journey.press("_gearTab");
                                                           journey.press("_gearLayout/1");
                                                       },
                                                       "_craftButton_affordable"},
                                         WaitedRequest{"buy_paint",
                                                       [](HeroInfoJourney& journey) {
                                                           journey.press("_recolorButton");
                                                           journey.choosePaint(6);
                                                       },
                                                       "_buyButton_affordable"}),
                         [](const testing::TestParamInfo<WaitedRequest>& info) {
                             // GoogleTest takes only letters, digits and underscores in such a
                             // name and wants it unique, which the command names satisfy.
                             return std::string(info.param.command);
                         });

/// Keeps the swipe statistics that the screen sends as it goes.
struct SwipeStats final : IStat {
    void setProject(const std::string&) override {}
    void sendEvent(StatEvent event, const List<FieldGroups>& groups) override {
        // Values are written as JSON, so strings keep their quotes and numbers have none, just as
        // the expected line at the end of the swipe test has them.
        const List<std::string> fields =
            event.customFields.map([](const EventField& field) { return field.fieldName + "=" + field.value.dump(); });
        // Keeps only events addressed to the Global group and no other; the rest are dropped.
        if (groups.count() == 1 && groups.front() == FieldGroups::Global) {
            counts.push_back(event.type + ": " + text::join(fields, " "));
        }
    }
    List<std::string> counts;
};

/// Swipes wrap around the list and stop short of a hidden wave, and every one of them is counted when the screen
/// closes.
TEST_F(HeroInfoJourney, SwipesWrapAroundSkipAHiddenWaveAndAreAllCounted) {
    const auto stats = make<SwipeStats>();
    start();
    // Replaced after start(), when the game's services exist, and before the screen opens, so that
    // the screen's events reach this object.
    ioc().replace<IStat>(stats);
    const auto& owned = service<IHeroCollectionModel>()->heroes();
    ASSERT_GE(owned.count(), 2);
    // The hidden wave stands between the two owned heroes, so a step from the first to the right
    // in this list meets it, while a step the other way wraps to the last.
    const HeroInfoScreen::Heroes heroes = {owned[0], make<GOHeroUnknownPack>(1), owned[1]};
    HeroInfoScreen::onHeroInfo(heroes, owned[0]);
    waitUntil([&] { return topWindowName() == "HeroInfoWindow"; });
    waitForInterface();
    const auto standing = [] {
        return SceneObject::findAllOfType<GUICharacterStandPoint>().front()->hero()->heroName();
    };
    const auto swipe = [&](Vec2 way) {
        // The drag is centred on the screen: for {600, 0} it runs from 300 left of the middle to
        // 300 right of it.
        const Vec2 middle = Screen::size() / 2;
        dragBetween(middle - way / 2, middle + way / 2, 0.15f);
        runSeconds(1);
    };
    const std::string first = owned[0]->goHero->HeroName;
    const std::string last = owned[1]->goHero->HeroName;
    ASSERT_EQ(standing(), first);
    struct Case {
        const char* what;
        Vec2 way;
        std::string shows;
    };
    // The order matters, as each swipe starts from the hero that the one before left standing:
    // first to last, back to first, then twice staying on the first.
    for (const Case& step :
         {Case{"right on the first shows the last", {600, 0}, last},
          Case{"left on the last shows the first", {-600, 0}, first},
          Case{"left onto the hidden wave stays", {-600, 0}, first}, Case{"up keeps the hero", {0, 600}, first}}) {
        SCOPED_TRACE(step.what);
        swipe(step.way);
        EXPECT_EQ(standing(), step.shows);
    }
    // The count is sent when the screen closes, so the events are looked at only after the way
    // back to the map.
    pressBack();
    waitUntil([&] { return screenName().starts_with("sc_region"); });
    runFrames(2);
    // All four swipes count, although the last two changed no hero. The text must match to the
    // letter, including the order of the fields.
    EXPECT_TRUE(stats->counts.contains(
        R"(client_ui: reason/td16="hero_swipe" swipe_count/ui16=4 window_id/pd="HeroInfoWindow")"))
        << text::join(stats->counts, "\n");
}

} // namespace
} // namespace tw
