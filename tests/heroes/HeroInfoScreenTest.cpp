#include "game/heroes/roster/info/HeroInfoScreen.h"
#include "base/Error.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/log/ILog.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/GOHeroAbility.h"
#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/heroes/GearData.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/gear/IGearModel.h"
#include "game/data/libraries/GearTemplate.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/Locale.h"
#include "game/data/localization/LocaleTexts.h"
#include "game/data/rewards/BoosterWrapper.h"
#include "game/data/rewards/ListMonitor.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/core/IGUILoader.h"
#include "game/heroes/development/gear/views/GearBooster.h"
#include "game/heroes/development/gear/views/GearItem.h"
#include "game/heroes/development/gear/views/GearStats.h"
#include "game/heroes/roster/info/GUICharacterStandPoint.h"
#include "game/heroes/roster/info/HeroAbility.h"
#include "game/heroes/roster/info/HeroInfoWindow.h"
#include "game/heroes/roster/info/HeroStat.h"
#include "support/game/InterfaceChecks.h"
#include "support/game/ScreenTest.h"

#include <filesystem>
#include <set>
#include <tuple>

namespace tw {
namespace {

using testing::ElementsAre;
namespace fs = std::filesystem;

// Adds shortcuts for working the screen. Apart from the plain lookups, they wait for the interface
// to settle, so the next check sees the finished state; tests that must catch something midway
// call tap and run the clock themselves.
class HeroInfo : public ScreenTest {
protected:
    Ptr<PlayerHero> hero(const std::string& id) {
        return service<IHeroCollectionModel>()->heroes().find(
            [&](const Ptr<PlayerHero>& one) { return one->id == id; });
    }

    // The first hero of the list is the one shown, so the list must not be empty. The others are
    // reached by swiping.
    void open(const HeroInfoScreen::Heroes& heroes) {
        HeroInfoScreen::onHeroInfo(heroes, heroes.front());
        waitForInterface();
    }

    void press(std::string_view path) {
        tap(path);
        waitForInterface();
    }

    // A negative distance moves left and brings the next hero. The drag runs at height 60, away
    // from the model: the one at height 380 in DraggingTurnsTheHero turns the hero instead.
    void swipe(float distance) {
        dragBetween({300, 60}, {300 + distance, 60}, 0.1f);
        waitForInterface();
    }

    // Reads the name from the model standing in the scene, which shows that the figure itself
    // changed and not just the texts. A stand point with a hero on it must exist.
    std::string modelName() { return SceneObject::findOfType<GUICharacterStandPoint>()->hero()->heroName(); }
};

TEST_F(HeroInfo, AStatWritesValuesRangesBonusesAndGains) {
    startGame();
    const auto stat = service<IGUILoader>()->loadWidget<HeroStat>();
    // Starts a comparison and returns the gain's text. This also changes the main value, so the
    // order of these calls and the checks around them matters.
    const auto gain = [&](float next) {
        stat->showCompare(next);
        return stat->object()->findDescendant("_valueAdditional")->getComponent<Text>()->text();
    };
    stat->init(Color::white(), Color::white(), Color::white(), Color::white(), nullptr, true);
    stat->factionPercent = 0.05f;
    stat->showStat(0.155f);
    // The faction's share is added to the shown value: 0.155 + 0.05 = 0.205.
    EXPECT_EQ(stat->value()->text(), "20.5%");
    // The gain leaves the faction's share out: 0.18 - 0.155 = 0.025. The comparison also takes
    // that share out of the main value, which the next check sees as 15.5%.
    EXPECT_EQ(gain(0.18f), "2.5%");
    EXPECT_EQ(stat->value()->text(), "15.5%");
    // A percent and its gain read alike, as the player's language writes them.
    for (const auto& [locale, value, gained] : {std::tuple("fr_FR", "15,5\u00A0%", "2,5\u00A0%"),
                                                {"de_DE", "15,5\u00A0%", "2,5\u00A0%"},
                                                {"it_IT", "15,5%", "2,5%"},
                                                {"tr_TR", "%15,5", "%2,5"}}) {
        service<ILocalization>()->setLocale(locale, false, true);
        // The faction's share stays out after the comparison above, so each language shows 15.5
        // and not 20.5. French and German put a no-break space before the sign, Italian none, and
        // Turkish writes the sign first.
        stat->showStat(0.155f);
        EXPECT_EQ(stat->value()->text(), value) << locale;
        EXPECT_EQ(gain(0.18f), gained) << locale;
    }
    // The checks below expect English number forms again.
    service<ILocalization>()->setLocale("en_US", false, true);

    // The last argument turns the percent form off, so values are now written as plain numbers
    // with a space between thousands.
    stat->init(Color::white(), Color::white(), Color::white(), Color::white(), nullptr, false);
    stat->dispersion = 0.1f;
    stat->showStat(1000);
    stat->showDispersion();
    // A spread of 0.1 around 1000 gives 1000 - 100 and 1000 + 100.
    EXPECT_EQ(stat->value()->text(), "900 – 1 100");
    // The gain is 1255.7 and its fraction is cut off, not rounded up to 1 256. A next value below
    // the current one, as with 900, leaves the text empty.
    EXPECT_EQ(gain(2255.7f), "1 255");
    EXPECT_EQ(gain(900), "");

    // A change without a spread of its own counts the value alone, and the row keeps its spread for later.
    stat->showChangeWithDispersion(1000, 2000, 0);
    // Gives the counting animation time to reach its end value.
    runSeconds(3);
    EXPECT_EQ(stat->value()->text(), "2 000");
    stat->hideCompare();
    // The row's own spread of 0.1 applies again, now around 2000: 1800 to 2200.
    EXPECT_EQ(stat->value()->text(), "1 800 – 2 200");
}

// A gear's stats come in the order damage, health, critical chance, each with its own icon, the chance always as a
// percent; the horizontal look of a reward writes them as gains.
// An ability's name stands whole in its row of the hero's window, at a size that reads, in every language: a long word
// ("Сокрушительный") neither breaks inside nor shrinks below the least size.
TEST_F(HeroInfo, EveryAbilitysNameFitsItsRowInEveryLanguage) {
    constexpr std::string_view kPrefix = "hero/ability/";
    constexpr std::string_view kSuffix = "/name";
    // The names of the kinds of ability title the tooltips, not the rows.
    const std::set<std::string> kKinds = {"active", "passive", "faction", "attack", "freeattack"};
    startGame();
    open({hero("bram")});
    // One row is reused for all the names, since showAbility takes the ability's name directly and
    // no hero needs to have it.
    const Ref<widgets::HeroAbility> row = objectAt("Ability(Clone)_Active")->getComponent<widgets::HeroAbility>();
    ASSERT_TRUE(row);
    // The English file serves just as the list of keys. Its texts are not used, as each language
    // supplies its own when the row is filled.
    const Json names =
        LocaleTexts::read(fs::path(Device::programFolder()) / "../content/data/localization/en_US/abilities.json");
    for (const std::string& locale : Locale::allLocals()) {
        service<ILocalization>()->setLocale(locale, false, true);
        for (const auto& [key, english] : names.members()) {
            // Cuts out what stands between prefix and suffix. For "hero/ability/active/name", 24
            // characters long, it takes 24 - 13 - 5 = 6 characters from position 13, giving
            // "active", which is a kind and is skipped below.
            const std::string ability = key.substr(kPrefix.size(), key.size() - kPrefix.size() - kSuffix.size());
            if (!text::startsWith(key, kPrefix) || !text::endsWith(key, kSuffix) || kKinds.contains(ability)) {
                continue;
            }
            row->showAbility(nullptr, ability, Color::white(), false);
            // Both checks look at the whole interface, so a label elsewhere that breaks in some
            // language fails here too.
            EXPECT_THAT(overflowingLabels(), testing::IsEmpty()) << locale << ": " << ability;
            EXPECT_THAT(InterfaceChecks::labelsTooSmall(), testing::IsEmpty()) << locale << ": " << ability;
        }
    }
    service<ILocalization>()->setLocale("en_US", false, true);
}

TEST_F(HeroInfo, GearStatsComeInTheirOwnOrderWithTheirOwnIcons) {
    startGame();
    const auto attribute = [](ItemAttribute::Param param, double value) {
        auto made = make<ItemAttribute>();
        made->param = param;
        made->value = value;
        return made;
    };
    using enum ItemAttribute::Param;
    // Given in the reverse of the expected order, so a panel that kept the input order would fail.
    const List<Ptr<ItemAttribute>> attributes = {attribute(crit, 0.1), attribute(hp, 20), attribute(d, 5)};
    // Joins each row's text with its icon's name, so a right value beside a wrong icon fails as
    // well. A row with no sprite reads "none".
    const auto rows = [](const Ref<GearStats>& panel) {
        List<std::string> shown;
        for (const Ref<HeroStat>& row : panel->getComponentsInChildren<HeroStat>()) {
            const Ref<Image> icon = row->object()->findDescendant("_icon")->getComponent<Image>();
            shown.push_back(row->value()->text() + " " + (icon->sprite() ? icon->sprite()->name() : "none"));
        }
        return shown;
    };
    const Ref<GearStats> panel = GearStats::create(nullptr);
    panel->update(attributes);
    EXPECT_THAT(rows(panel), ElementsAre("5 sword", "20 health", "10% crit"));
    const Ref<GearStats> gains = GearStats::create(nullptr);
    // Set before the rows are filled. It adds the plus signs but must leave order and icons alone.
    gains->asHorizontal();
    gains->update(attributes);
    EXPECT_THAT(rows(gains), ElementsAre("+5 sword", "+20 health", "+10% crit"));
}

// The old grudge names the faction it is aimed at and, in the second place, the faction whose grudge is aimed at the
// hero's own.
TEST_F(HeroInfo, AnAbilitysTooltipNamesTheFactionsOfItsGrudge) {
    startGame();
    const Ptr<GOHero> shown = service<IGOHeroFactory>()->getHero("bram", 1, 0, 0, nullptr);
    const Ptr<GOHeroAbility> grudge = shown->HeroAbilities.find(
        [](const Ptr<GOHeroAbility>& ability) { return ability->AbilityName == AbilityName::FactionDamageBonus; });
    // Ends the test here if bram has no such ability, before describe is handed an empty pointer.
    ASSERT_TRUE(grudge);
    const auto wrapper = make<GOHeroWrapper>(*shown, 0.1f, 0, 0);
    // Free Crews aim at the Gilded Armada, and the Admiralty's grudge is aimed at the Free Crews.
    EXPECT_EQ(widgets::HeroAbility::describe(grudge, shown, wrapper),
              "Deals 25% more damage to <color=#ffae06>Gilded Armada</color>, but takes more from "
              "<color=#dc553f>Admiralty</color>.");
}

TEST_F(HeroInfo, SwipesWrapRoundAndAPlainHeroHasNoButtons) {
    startGame();
    const Ptr<GOHero> nalu = hero("nalu")->goHero;
    const Ptr<GOHero> smuggler = service<IGOHeroFactory>()->getHero("smuggler", 1, 0, 0, nullptr);
    // The widgets of one hero's abilities are reused for the next: as many of each kind show as the hero has.
    const auto counts = [](const Ptr<GOHero>& shown) {
        const auto of = [&](AbilityType type) {
            return shown->HeroAbilities.countIf(
                [&](const Ptr<GOHeroAbility>& ability) { return ability->AbilityType == type; });
        };
        return std::pair(of(AbilityType::Active), of(AbilityType::Passive));
    };
    const auto widgets = [] {
        const auto of = [](std::string_view name) {
            // Counts by exact object name. Hidden widgets are left out, because the search is not
            // told to include them, so spare ones kept from a hero with more abilities do not
            // count.
            return SceneObject::findOfType<HeroInfoWindow>()
                ->object()
                ->getComponentsInChildren<widgets::HeroAbility>()
                .countIf([&](const Ref<widgets::HeroAbility>& widget) { return widget->object()->name() == name; });
        };
        return std::pair(of("Ability(Clone)_Active"), of("Ability(Clone)_Passive"));
    };
    ASSERT_NE(counts(nalu), counts(smuggler)) << "two heroes with abilities of their own";
    // The second entry comes from the library and not from the player's heroes, which makes it a
    // plain hero that cannot be developed.
    open({hero("nalu"), service<IHeroesLibrary>()->heroById("smuggler")});
    EXPECT_EQ(widgets(), counts(nalu));
    // The gear tab is open when the swipe brings a hero who has none. The screen must fall back to
    // the hero tab, which the tappable ability below confirms.
    press("_gearTab");
    swipe(-200);
    EXPECT_EQ(modelName(), "smuggler");
    EXPECT_EQ(widgets(), counts(smuggler));
    EXPECT_TRUE(canTap("Ability(Clone)_Active"));
    for (const char* button : {"_enhancePreviewButton", "_gearTab", "_recolorButton"}) {
        EXPECT_FALSE(canTap(button)) << button;
    }
    // With two heroes in the list, another swipe the same way passes the end and returns to the
    // first. Her buttons and ability rows must then come back.
    swipe(-200);
    EXPECT_EQ(modelName(), "nalu");
    EXPECT_EQ(widgets(), counts(nalu));
    EXPECT_TRUE(canTap("_enhancePreviewButton"));
}

// A window that offers no recolouring shows own and plain heroes, and takes the repaint lock, all the same.
TEST_F(HeroInfo, AWindowWithoutARecolourButtonShowsEveryHero) {
    startGame();
    open({hero("nalu"), service<IHeroesLibrary>()->heroById("smuggler")});
    const Ref<HeroInfoWindow> window = SceneObject::findOfType<HeroInfoWindow>();
    // The button is removed while the window is open, so both the lock call and the two swipes
    // after it run without it.
    window->object()->findDescendant("_recolorButton")->destroyNow();
    window->setIsLockRecolor(true);
    swipe(-200);
    EXPECT_EQ(modelName(), "smuggler");
    swipe(-200);
    EXPECT_EQ(modelName(), "nalu");
    EXPECT_TRUE(canTap("_enhancePreviewButton"));
}

TEST_F(HeroInfo, DraggingTurnsTheHero) {
    startGame();
    open({hero("nalu")});
    // A drag of 60 to the left should turn the model by about 60 degrees. The tolerance of 15
    // leaves room for how the movement is sampled.
    dragBetween({330, 380}, {270, 380});
    const auto model = SceneObject::findOfType<GUICharacterStandPoint>()->hero();
    EXPECT_NEAR(model->transform()->localEulerAngles().y, 60, 15);
}

TEST_F(HeroInfo, ATapOutsideEndsAPreviewAndAGoneHeroIsIgnored) {
    // The player is edited before the game starts and loads him. Level 2 is below the 5 that the
    // first enhancement needs, so the preview shows its locked button.
    standin().editPlayer({{"heroes", {{"by_id", {{"nalu", {{"=l", 2}}}}}}}});
    startGame();
    open({hero("nalu")});
    press("_enhancePreviewButton");
    EXPECT_EQ(textAt("_enhanceLockedButton"), "Needs level 5");
    saveShot("enhance_locked");
    press("_enhanceLockedButton");
    EXPECT_TRUE(showsText("Enhancement I needs a hero of level 5."));
    // The title lies outside the preview, so tapping it closes the preview and brings the
    // description and the preview button back.
    press("_title");
    EXPECT_TRUE(canTap("_enhancePreviewButton"));
    EXPECT_TRUE(canTap("_descriptionGO"));

    // A null second argument means that the hero is gone. The screen must ignore this and keep its
    // model.
    service<IHeroCollectionModel>()->onHeroUpdated(hero("nalu"), nullptr);
    EXPECT_EQ(modelName(), "nalu");
}

// While the shop is locked the enhancement offers no premium payment, only its price in battle points.
TEST_F(HeroInfo, ALockedShopLeavesOnlyTheBattlePointsEnhancement) {
    standin().editPlayer({{"flags", {{"shop_lock", 1}}}});
    startGame();
    open({hero("nalu")});
    press("_enhancePreviewButton");
    // A price button's name follows its state, so each is found by the name it starts with.
    const auto shown = [](std::string_view button) {
        for (const Ref<PayElement>& price :
             SceneObject::findOfType<HeroInfoWindow>()->object()->getComponentsInChildren<PayElement>(true)) {
            const std::string& name = price->object()->name();
            // Accepts the bare name or the name followed by an underscore and a state, as in
            // "_craftButton_affordable".
            if (name == button || name.starts_with(std::string(button) + "_")) {
                return price->object()->activeInHierarchy();
            }
        }
        throw Error(format("no price button {0}", button));
    };
    EXPECT_FALSE(shown("_enhancePayElement"));
    EXPECT_TRUE(shown("_enhanceBattlePointsPayElement"));
}

TEST_F(HeroInfo, BackAtTheFirstStageNoSlotOfAnyTabPulses) {
    startGame();
    open({hero("nalu")});
    const Ref<SceneObject> window = SceneObject::findOfType<HeroInfoWindow>()->object();
    List<Ref<Animator>> pulsing;
    for (const char* layout : {"_gearLayout", "_gemsLayout", "_booksLayout"}) {
        // Passing true includes the slots of tabs that are hidden at the moment, which must stop
        // pulsing too.
        for (const Ref<GearItem>& item : window->findDescendant(layout)->getComponentsInChildren<GearItem>(true)) {
            item->play(GearItem::Animation::Pulse);
            pulsing.push_back(item->object()->getComponentInChildren<Animator>(true));
        }
    }
    // Without this, a search that found few slots or none would let the loop below pass without
    // proving anything.
    ASSERT_GT(pulsing.count(), 4);
    press("_heroTab");
    for (const Ref<Animator>& animator : pulsing) {
        EXPECT_FALSE(animator->getBool("Pulse")) << animator->object()->parent()->parent()->name();
    }
}

TEST_F(HeroInfo, SlotsThatTheNextHeroLacksAreHidden) {
    const standin::Json empty{{"item_id", ""}, {"tier", 0}, {"equipped", 0}};
    // Gives nalu two empty book slots. Bram has one, so the second must disappear when he is
    // shown.
    standin().editPlayer({{"heroes", {{"by_id", {{"nalu", {{"=skillbooks", {empty, empty}}}}}}}}});
    startGame();
    open({hero("nalu"), hero("bram")});
    press("_bookTab");
    EXPECT_TRUE(canTap("_booksLayout/2"));
    swipe(-200);
    EXPECT_TRUE(canTap("_booksLayout/1"));
    EXPECT_FALSE(canTap("_booksLayout/2"));
}

TEST_F(HeroInfo, GemsAreCombinedWornAndTakenOff) {
    startGame();
    open({hero("bram")});
    press("_gemsTab");
    press("_gemsLayout/1");
    // Picks the last entry of the grid by its object, since the entries have no fixed path to
    // press.
    tap(SceneObject::findActive("_grid")->children().back());
    press("_preCraftButton");
    // The suffix is part of the button's name while the price can be paid, so this press also
    // proves that it can.
    press("_craftButton_affordable");
    EXPECT_TRUE(showsText("Fire Ruby II (3)"));
    press("_addGearButton");
    // The new gem is worn at tier 2. Taking it off below sets equipped to 0, while the slot keeps
    // its entry.
    EXPECT_EQ(standin().player("heroes.by_id.bram.gems")[0]["tier"], 2);

    press("_gemsLayout/1");
    press("_takeOffButton_affordable");
    EXPECT_EQ(standin().player("heroes.by_id.bram.gems")[0]["equipped"], 0);
}

TEST_F(HeroInfo, ARefusedCraftIsNeitherShownNorWornAndLeavesTheButtonsAsTheyWere) {
    // The refusal reports this error on purpose. It is announced beforehand so that the error does
    // not fail the test.
    tolerateErrors("not_today");
    startGame();
    open({hero("rattle")});
    press("_gearTab");
    press("_gearLayout/1");
    // Refuses the next craft alone: the same button pressed again further down succeeds without
    // the refusal being lifted.
    standin().refuse("gear_craft", "not_today");
    press("_craftButton_affordable");
    EXPECT_TRUE(showsText("That did not go through. Try again."));
    press("MessageBoxWindow/okButton");
    EXPECT_EQ(topWindowName(), "GearWindow");
    // Crafting for a slot goes on to wear the item, so a refused craft must stop before that
    // second request. After the successful one exactly one is sent.
    EXPECT_TRUE(standin().requests("hero_add_gear").empty());
    press("_craftButton_affordable");
    EXPECT_EQ(standin().requests("hero_add_gear").size(), 1u);

    open({hero("bram")});
    press("_gemsTab");
    press("_gemsLayout/1");
    tap(SceneObject::findActive("_grid")->children().back());
    press("_preCraftButton");
    // Combining gems is a separate path: the add button is already there before the craft, and
    // must still be usable after a refusal.
    ASSERT_TRUE(canTap("_addGearButton"));
    standin().refuse("gear_craft", "not_today");
    press("_craftButton_affordable");
    EXPECT_TRUE(showsText("That did not go through. Try again."));
    press("MessageBoxWindow/okButton");
    EXPECT_FALSE(showsText("Fire Ruby II (3)"));
    EXPECT_TRUE(canTap("_addGearButton"));
    press("_craftButton_affordable");
    EXPECT_TRUE(showsText("Fire Ruby II (3)"));
}

TEST_F(HeroInfo, AnIngredientIsCraftedWithoutBeingWorn) {
    startGame();
    open({hero("rattle")});
    press("_gearTab");
    press("_gearLayout/1");
    // Opens the first ingredient of the recipe, so the craft that follows makes the part and not
    // the item for the slot.
    press("_recipeLayout/First");
    press("_craftButton_affordable");
    EXPECT_EQ(standin().player("inventory.by_type.gear.skeleton_blade:3"), 1);
    EXPECT_TRUE(standin().requests("hero_add_gear").empty());
    // Going back returns to the slot's own item, where the history ends and its button goes away.
    // The count of 0 shows that making the part did not make the item.
    press("_historyBackButton");
    EXPECT_FALSE(canTap("_historyBackButton"));
    EXPECT_THAT(textAt("_itemPanel/_nameText"), testing::EndsWith("(0)"));
}

TEST_F(HeroInfo, AFullSetIsFused) {
    startGame();
    open({hero("bram")});
    press("_gearTab");
    // The four slots must all be filled before the fuse can be previewed.
    for (const char* slot : {"_gearLayout/1", "_gearLayout/2", "_gearLayout/3", "_gearLayout/4"}) {
        press(slot);
        press("_addGearButton");
    }
    press("_upgradeGearPreviewButton");
    // Uses tap without the wait, so the clock can be stopped two seconds in, while the
    // announcement is still on screen. Four seconds later its copied layout must be gone.
    tap("_upgradeGearPayElement_affordable");
    runSeconds(2);
    EXPECT_EQ(standin().player("heroes.by_id.bram.gear_level"), 1);
    EXPECT_TRUE(showsText("Gear II is open!"));
    checkLooks("HeroInfoWindowFused");
    runSeconds(4);
    EXPECT_FALSE(SceneObject::findActive("_gearLayout(Clone)"));
}

// The announcement of a fuse flies over the hero who fused only: a hire of the same hero shown in its place ends it.
TEST_F(HeroInfo, AFusesAnnouncementLeavesWhenAHireOfTheSameHeroIsShown) {
    startGame();
    open({hero("bram")});
    press("_gearTab");
    const Ptr<PlayerHero> fused = PlayerHeroExtension::copy(hero("bram"));
    // Gives the copy its own GOHero, so raising the gear level leaves the hero passed as the
    // earlier state unchanged. The screen needs that difference to see a fuse.
    fused->goHero = make<GOHero>(*fused->goHero);
    ++fused->goHero->GearLevel;
    service<IHeroCollectionModel>()->onHeroUpdated(hero("bram"), fused);
    waitForInterface();
    ASSERT_TRUE(SceneObject::findActive("_gearLayout(Clone)"));

    const Ptr<PlayerHero> hired = PlayerHeroExtension::copy(fused);
    // The end time is the one difference from the fused hero, so it alone must tell the hire
    // apart.
    hired->expired_at = standin().now() + 3600;
    service<IHeroCollectionModel>()->onHeroUpdated(fused, hired);
    // Two frames are far too few for the announcement to run out by itself, so its absence means
    // that the change of hero ended it.
    runFrames(2);
    EXPECT_FALSE(SceneObject::findActive("_gearLayout(Clone)"));
}

// A change of the inventory that leaves the chosen tab with nothing to show gives the hero tab back.
TEST_F(HeroInfo, ATabThatAnInventoryChangeEmptiesGivesWayToTheHeroTab) {
    startGame();
    open({hero("bram")});
    press("_gemsTab");
    ASSERT_TRUE(SceneObject::findActive("_gemsLayout"));
    // Editing the list directly tells nobody, so the inventory event is raised by hand on the next
    // line. The window must then read the hero again.
    hero("bram")->goHero->Gems.clear();
    service<IGearModel>()->onGearInventoryChanged();
    waitForInterface();
    EXPECT_FALSE(SceneObject::findActive("_gemsLayout"));
    EXPECT_FALSE(SceneObject::findActive("_gemsTab"));
    EXPECT_TRUE(SceneObject::findActive("_heroLayout"));
}

TEST_F(HeroInfo, BagsOpenOneAfterAnother) {
    startGame();
    // Builds a bag whose reward is two of the given item, which is where the "(2)" in the expected
    // texts comes from.
    const auto bag = [](const char* item) {
        const auto reward = make<RecompenseHelper>();
        reward->inventory.set(item, 2);
        const auto wrapper = make<BoosterWrapper>();
        wrapper->boosterId = "bag_sailor";
        wrapper->handle =
            make<RecompenseHandle>(make<ListMonitor>(service<ILog>(), [](const Ptr<IRecompenseHandle>&) {}), reward);
        return wrapper;
    };
    const auto done = std::make_shared<int>(0);
    // The middle wrapper has no handle and must be passed over without a stop. The counter is
    // shared and captured by value, so it stays valid however long the callback is kept.
    GearBooster::openAll({bag("gem_ruby:1"), make<BoosterWrapper>(), bag("paint_gold:1")},
                         gui()->currentScreen()->viewObject(), [done] { ++*done; });
    for (const char* prize : {"Fire Ruby (2)", "Gold Leaf (2)"}) {
        runSeconds(1.5f);
        EXPECT_TRUE(showsText(prize));
        // The callback must wait until the last bag is closed. It is checked before each tap, and
        // once all are done it has run exactly once.
        EXPECT_EQ(*done, 0);
        tapAt({300, 300});
        runSeconds(0.5f);
    }
    EXPECT_EQ(*done, 1);
}

Ptr<GearData> worn(const std::string& id, int tier, int equipped) {
    const auto data = make<GearData>();
    data->item_id = id;
    data->tier = tier;
    data->equipped = equipped;
    return data;
}

// An item counts as the same only if both id and tier match. An item that merely changes slots was
// already worn, so nothing is played for it; a null entry stands for an empty slot.
TEST(HeroInfoGear, AnItemIsJustEquippedOnlyWhenNoEarlierSlotWoreIt) {
    using L = List<Ptr<GearData>>;
    const L none;
    const struct {
        const char* what;
        L before, after;
        bool played;
    } cases[] = {
        {"put on", {worn("gem_red", 2, 0)}, {worn("gem_red", 2, 1)}, true},
        {"absent before", none, {worn("gem_red", 2, 1)}, true},
        {"already worn", {worn("gem_red", 2, 1)}, {worn("gem_red", 2, 1)}, false},
        {"moved to another slot", {worn("gem_red", 2, 1), nullptr}, {nullptr, worn("gem_red", 2, 1)}, false},
        {"another tier was worn", {worn("gem_red", 1, 1)}, {worn("gem_red", 2, 1)}, true},
        {"not worn after", none, {worn("gem_red", 2, 0)}, false},
        {"absent after", {worn("gem_red", 2, 0)}, none, false},
    };
    for (const auto& [what, before, after, played] : cases) {
        EXPECT_EQ(HeroInfoWindow::isJustEquipped("gem_red", 2, &before, after), played) << what;
    }
    // A null earlier list differs from an empty one. With no earlier state to compare, nothing
    // counts as just equipped, while the empty list in "absent before" gives true.
    EXPECT_FALSE(HeroInfoWindow::isJustEquipped("gem_red", 2, nullptr, {worn("gem_red", 2, 1)}));
}

} // namespace
} // namespace tw
