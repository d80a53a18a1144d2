/*
 * Fills hero cards with heroes in chosen states and checks what they show, animate and report
 * while a game is running. The fixture holds one card and `fill` puts hero after hero on it, so a
 * case can also show that nothing of the last hero stays behind. The experience bar and the
 * stamina display are separate add-ons, which a test attaches before it uses them. Time passes
 * through `runSeconds` and `runFrames`, which bring an animation to the moment being checked.
 * Later tests use list items that bring a portrait of their own, or open the card's context menus.
 */
#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/entry/preview/GOHeroUnknown.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/heroes/development/gear/views/GearItem.h"
#include "game/heroes/roster/cards/HeroCarouselPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitAnimationExtension.h"
#include "game/heroes/roster/cards/HeroPortraitContextMenu.h"
#include "game/heroes/roster/cards/HeroPortraitExperience.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"
#include "game/heroes/roster/cards/HeroPortraitStamina.h"
#include "game/heroes/roster/cards/PrepareCard.h"
#include "support/game/ScreenTest.h"

#include <set>

namespace tw {
namespace {

using HeroPortraitInitializingExtension::initFromCast;
using Hero = Ptr<PlayerHero>;

class HeroCards : public ScreenTest {
protected:
    HeroCards() {
        startGame();
        card = service<IGUILoader>()->loadWidget<HeroPortrait>();
    }

    // Returns a copy, so that a test can set status, stamina or level without changing the hero in
    // the collection, and two calls with one id give a separate before and after.
    static Hero hero(const std::string& id) {
        const List<Hero>& heroes = service<IHeroCollectionModel>()->heroes();
        return PlayerHeroExtension::copy(heroes.find([&](const Hero& listed) { return listed->id == id; }));
    }

    // The add-ons become children of the card and `init` ties them to it. A test that reads
    // `card->experience` or `card->stamina` has to call this first.
    void attachAddOns() {
        instantiate(HeroPortraitExperience::loadTemplate(), card)->init(card);
        instantiate(HeroPortraitStamina::loadTemplate(), card)->init(card);
    }

    // The record's own type decides how the card is filled, so heroes, placeholder packs and null
    // all take this way in.
    void fill(const Ptr<Record>& record) { initFromCast(card, record, HeroPortraitSize::Medium); }
    float saturation() const { return card->portrateImg()->material()->getVector("_Saturation").x; }

    /// Empty while it is hidden.
    std::string label(std::string_view name) const {
        const Ref<SceneObject> object = card->object()->findDescendant(name);
        return object->activeInHierarchy() ? object->getComponent<Text>()->text() : "";
    }

    // Puts an item beside the card, under the same parent. The shared card is hidden so that it
    // does not get in the item's way, and the name `Item` is the first part of the paths that
    // tests tap.
    template <class T>
    Ref<T> makeItem() {
        card->hide();
        return RectTransform::create("Item", card->object()->parent())->object()->addComponent<T>();
    }

    Ref<HeroPortrait> card;
};

TEST_F(HeroCards, OneCardShowsEveryStatusInTurn) {
    using enum GOHeroStatus;
    // pip comes up twice, on duty and then available, so the second pass shows that the grey and
    // the label are taken back. A null text leaves the label unchecked.
    const struct {
        const char* id;
        GOHeroStatus status;
        const char* name;
        float saturation;
        const char* text;
    } cases[] = {
        {"bram", recovery, "HeroPortrait_bram_recovery_upgradable", 0.15f, nullptr},
        {"pip", on_duty, "HeroPortrait_pip", 0.15f, "On duty"},
        {"pip", available, "HeroPortrait_pip", 1, ""},
        {"marlow", in_love, "HeroPortrait_marlow", 0.5f, "In love"},
        {"nalu", open, "HeroPortrait_nalu_upgradable_activatable", 1, ""},
    };
    attachAddOns();
    for (const auto& expected : cases) {
        const Hero shown = hero(expected.id);
        shown->status = expected.status;
        fill(shown);
        runSeconds(1);
        EXPECT_EQ(card->name(), expected.name);
        EXPECT_NEAR(saturation(), expected.saturation, 0.001) << expected.name;
        if (expected.text) {
            EXPECT_EQ(label("_recoveryText"), expected.text) << expected.name;
        }
    }
}

// A mark for each battle a rested hero can fight, those it can fight now lit, and the first one warns when it is the
// last. Before the lessons are over the card shows no marks at all.
TEST_F(HeroCards, StaminaMarksCountTheBattlesLeftAndWaitForTheLessons) {
    service<IHeroesLibrary>()->battleStaminaCost = 10;
    attachAddOns();
    const Hero shown = hero("pip");
    shown->status = GOHeroStatus::available;
    // `goHero` is replaced by a copy before `MaxStamina` is written, so the change stays with this
    // one hero.
    shown->goHero = make<GOHero>(*shown->goHero);
    shown->goHero->MaxStamina = 30;
    shown->stamina = 10;
    fill(shown);
    runSeconds(1);
    const Ref<SceneObject> container = card->object()->findDescendant("_staminaContainer");
    ASSERT_TRUE(container->activeInHierarchy());
    // At a cost of 10 a battle, a maximum of 30 gives three marks and a stamina of 10 lights one,
    // which is then the last and takes the warning colour. Children that are switched off or have
    // no animator are not counted as marks.
    List<Ref<SceneObject>> marks = container->children().filter(
        [](const Ref<SceneObject>& mark) { return mark->activeSelf() && mark->getComponent<Animator>(); });
    ASSERT_EQ(marks.count(), 3);
    EXPECT_EQ(
        marks.countIf([](const Ref<SceneObject>& mark) { return mark->getComponent<Animator>()->getBool("Active"); }),
        1);
    EXPECT_EQ(marks[0]->getComponent<Image>()->color(), GUIConstant::ColorWarning());

    standin().push("x", {{"flags", {{"tutorial_finished", 0}}}});
    waitForInterface();
    fill(hero("bram"));
    runSeconds(1);
    EXPECT_FALSE(container->activeInHierarchy());
}

TEST_F(HeroCards, APlaceholderHidesEverythingUntilAHeroTakesItsPlace) {
    fill(make<GOHeroUnknownPack>(2));
    EXPECT_FALSE(card->interactable());
    EXPECT_EQ(label("LevelText"), "");
    EXPECT_EQ(label("_squadName"), "Crew 2");

    fill(hero("pip"));
    EXPECT_TRUE(card->interactable());
    EXPECT_EQ(label("LevelText"), "15");
    EXPECT_EQ(label("GearText"), "II");
    EXPECT_EQ(label("_squadName"), "");

    // Null is refused with an exception that leaves the card as it was, with pip still on it.
    EXPECT_THROW(fill(nullptr), Error);
    EXPECT_EQ(card->name(), "HeroPortrait_pip");
}

// The book and the gems of each hero stand side by side from the left, however many of them the last hero had.
TEST_F(HeroCards, TheSpecialGearOfEachHeroStandsInARowWithoutGaps) {
    card->isCollectionCard = true;
    const Ref<SceneObject> row = card->object()->findDescendant("_specialGearMainRect");
    int rowsWithGaps = 0;
    std::set<int> shownCounts;
    for (const Hero& each : service<IHeroCollectionModel>()->heroes()) {
        fill(PlayerHeroExtension::copy(each));
        runFrames(1);
        float left = 0;
        int shown = 0;
        for (const Ref<SceneObject>& slot : row->children()) {
            if (slot->activeSelf()) {
                const Ref<RectTransform> rect = RectTransform::of(slot);
                // The position is that of the slot's centre, so half the width is taken off to get
                // the left edge, which has to equal the summed widths of the slots before it. Two
                // slots 40 wide would stand at 20 and 60. Each slot out of place adds one.
                rowsWithGaps += rect->anchoredPosition().x - rect->size().x / 2 != left;
                left += rect->size().x;
                ++shown;
            }
        }
        shownCounts.insert(shown);
    }
    EXPECT_EQ(rowsWithGaps, 0);
    // If all heroes showed the same number of slots, the loop could not tell whether the row
    // closes up after a hero with more gear.
    EXPECT_GE(shownCounts.size(), 2u) << "heroes with different gear";
}

TEST_F(HeroCards, AReplacementSwapsHalfwayAndPlaysToItsEnd) {
    int changes = 0;
    card->onHeroChanged += [&] { ++changes; };
    for (const bool right : {true, false}) {
        HeroPortraitAnimationExtension::animateReplaced(card, hero("pip"), hero("marlow"), right, false, true, 1);
        // The call puts the old hero on at once, even in the second round, where the card still
        // holds marlow from the first.
        EXPECT_EQ(card->name(), "HeroPortrait_pip");
        runSeconds(1);
        EXPECT_EQ(card->name(), "HeroPortrait_marlow");
        EXPECT_FLOAT_EQ(card->transform()->localScale().x, 1);
    }
    // One report for each replacement: putting the old hero back on at the start is not reported.
    EXPECT_EQ(changes, 2);
}

TEST_F(HeroCards, AnUpgradeShowsItsOverlayAndReportsItsEnd) {
    const Hero after = hero("pip");
    ++after->l;
    ++after->enhancement;
    int finished = 0;
    card->onStarAnimationFinished += [&] { ++finished; };
    card->onArrowAnimationFinished += [&] { ++finished; };
    HeroPortraitAnimationExtension::animateUpgraded(card, hero("pip"), after, true);
    const auto shownParts = [&] { return card->upgradeReplace->getComponentsInChildren<Image>().count(); };
    runSeconds(0.5f);
    EXPECT_EQ(shownParts(), 3);
    runSeconds(1.5f);
    EXPECT_EQ(shownParts(), 0);
    EXPECT_EQ(label("LevelText"), "16");
    // Both callbacks share the counter, so 2 is the sum of the star's report and the arrow's, as
    // enhancement and level each went up by one.
    EXPECT_EQ(finished, 2);
}

// A hero who starts to recover reddens over the tiring state, and only then does the card hear that the change is
// over; getting rested again clears the card and tells it nothing.
TEST_F(HeroCards, TiringReportsItsEndToTheCardAndRevivingDoesNot) {
    attachAddOns();
    int finished = 0;
    card->onStaminaAnimationFinished += [&] { ++finished; };
    const Hero shown = hero("pip");
    fill(shown);
    // The first fill gets time to settle, so that the fills below are changes from a rested card
    // and not its first state.
    runSeconds(1);
    ASSERT_EQ(card->stamina->recovered(), 1);

    // `finished` is a running total: tiring raises it to 1 and reviving leaves it there. The waits
    // of 0.3 and 0.7 seconds give each change one second to end.
    const struct {
        GOHeroStatus status;
        float recovered;
        int finished;
    } steps[] = {{GOHeroStatus::recovery, 0, 1}, {GOHeroStatus::available, 1, 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(enumName(step.status));
        shown->status = step.status;
        fill(shown);
        runSeconds(0.3f);
        EXPECT_GT(card->stamina->recovered(), 0) << "halfway through the state";
        EXPECT_LT(card->stamina->recovered(), 1) << "halfway through the state";
        runSeconds(0.7f);
        EXPECT_EQ(card->stamina->recovered(), step.recovered);
        EXPECT_EQ(finished, step.finished);
    }
}

// A hero being unlocked: its level is hidden behind the padlock, fades in as the padlock fades out, and stays shown.
TEST_F(HeroCards, AnUnlockedHerosLevelFadesInAsThePadlockGoes) {
    attachAddOns();
    const Hero before = hero("pip");
    before->status = GOHeroStatus::open;
    before->l = 0;
    const Hero after = hero("pip");
    after->l = 1;
    HeroPortraitAnimationExtension::animateUpgraded(card, before, after, true);
    const Ref<CanvasGroup> level = card->object()->findDescendant("LevelText")->getComponent<CanvasGroup>();
    runFrames(2);
    EXPECT_EQ(level->alpha(), 0);
    bool fading = false;
    // Forty steps of 0.05 make two seconds. One sample strictly between 0 and 1 is enough to tell
    // a fade from a jump.
    for (int step = 0; step < 40; ++step) {
        runSeconds(0.05f);
        fading = fading || (level->alpha() > 0 && level->alpha() < 1);
    }
    EXPECT_TRUE(fading);
    EXPECT_EQ(level->alpha(), 1);
}

// An offer's new stars wait for the arrow layer's start, then land one by one, each lighting its place and reported.
// The longest figures that a card shows, at every size of card: a power of five digits, the last gear tier, the
// highest level and a full day of a hire's recovery stand whole at the least size of type or larger.
TEST_F(HeroCards, TheLongestFiguresFitEverySizeAtTheLeastSizeOfType) {
    constexpr float kLeastFontSize = 34;
    const struct {
        const char* label;
        const char* shown;
    } figures[] = {{"WeightText", "99 999"}, {"GearText", "IV"}, {"LevelText", "20"}, {"_mercRecovery", "23:59:59"}};
    using enum HeroPortraitSize;
    for (const HeroPortraitSize size : {Small, Medium, Large, Size_1, Size_2}) {
        card->resizeCard(size);
        // The rect takes the size that `resizeCard` left in `currentSizeDelta`, since the labels
        // fit their type to the room they are given.
        card->rectTransform()->setSize(card->currentSizeDelta);
        for (const auto& figure : figures) {
            const Ref<Text> label = card->object()->findDescendant(figure.label)->getComponent<Text>();
            label->setText(figure.shown);
            // The fitted size is read within the same frame, so the layout has to be brought up to
            // date first.
            Canvas::forceUpdateCanvases();
            EXPECT_GE(label->fittedFontSize(), kLeastFontSize) << figure.label << " on a card of size " << int(size);
            EXPECT_FALSE(label->overflows()) << figure.label << " on a card of size " << int(size);
        }
    }
}

// A pressed or darkened card dims its portrait, figures and bars; its marks of gear, gems, hire and faction and the
// bar's plate and hire padlock keep their own colours.
TEST_F(HeroCards, APressDimsThePortraitAndItsFiguresButNotItsMarks) {
    attachAddOns();
    const Hero shown = hero("bram");
    shown->status = GOHeroStatus::recovery;
    fill(shown);
    // Hire, faction buff and gear are switched on so that their marks are in use when the list of
    // tinted graphics is read.
    card->setMercInfo(true, 3600);
    card->setFactionBuff(true);
    card->toggleGear(true);
    runSeconds(1);
    const List<Ref<Graphic>> dimmed = card->button()->targetGraphics();
    // Each name in the path is looked up below the part found before it. That tells the bar's two
    // `_fill` parts apart, and starting at `bar` reaches the bar's `_frame` instead of the card's.
    const auto dims = [&](Ref<SceneObject> part, std::string_view path) {
        for (const std::string& name : text::split(path, '/')) {
            part = part->findDescendant(name);
        }
        return dimmed.contains(part->getComponent<Graphic>());
    };
    const Ref<SceneObject> face = card->object();
    const Ref<SceneObject> bar = card->experience->object();
    const struct {
        Ref<SceneObject> under;
        const char* part;
        bool dimmed;
    } cases[] = {
        {face, "HeroPortrait", true},
        {face, "Rarity", true},
        {face, "WeightBack", true},
        {face, "WeightText", true},
        {face, "_lvlRect", true},
        {face, "LevelText", true},
        {face, "Star", true},
        {face, "_frame", false},
        {face, "GearText", false},
        {face, "_gearImage", false},
        {face, "_gearPanelRect", false},
        {face, "_footerRect", false},
        {face, "_mercIcon", false},
        {face, "_mercRecovery", false},
        {face, "_factionBuffIcon", false},
        {face, "_recoveryText", true},
        {bar, "_frame", true},
        {bar, "_expText", true},
        {bar, "_slider/_fill", true},
        {bar, "_sliderAdditional/_fill", true},
        {bar, "_arrow", true},
        {bar, "_lock/Lock", true},
        {bar, "_background", false},
        {bar, "_lockIcon", false},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(dims(expected.under, expected.part), expected.dimmed)
            << expected.part << (expected.under == bar ? " of the bar" : "");
    }
    // The true takes in parts that are switched off, so slots hidden for this hero are checked as
    // well.
    for (const Ref<GearItem>& slot : face->getComponentsInChildren<GearItem>(true)) {
        for (const Ref<Graphic>& graphic : slot->getComponentsInChildren<Graphic>(true)) {
            EXPECT_FALSE(dimmed.contains(graphic)) << graphic->object()->name() << " of a gem or book";
        }
    }
    // Only a card that answers a press is tinted at all.
    card->button()->onClick += [] {};
    card->setDarkened(true);
    runSeconds(0.5f);
    saveShot("hero_card_darkened");
}

// A card that shows the bot's crew as free counts down to the next stamina only for a hero without any left.
TEST_F(HeroCards, ABotCrewHeroCountsDownOnlyWhenItsStaminaIsGone) {
    attachAddOns();
    card->stamina->ignoreBotStatus = true;
    const Ref<Text> countdown = card->object()->findDescendant("_recoveryText")->getComponent<Text>();
    const struct {
        int stamina;
        bool counts;
    } cases[] = {{0, true}, {10, false}};
    for (const auto& expected : cases) {
        const Hero shown = hero("pip");
        shown->status = GOHeroStatus::bot_team;
        shown->stamina = expected.stamina;
        // The next stamina is due in 50 seconds, well beyond the three that a case runs, so the
        // countdown cannot end while it is watched.
        shown->stamina_timestamp = standin().now() + 50;
        fill(shown);
        runSeconds(1);
        // Read from the component itself, because `label` gives an empty text for a hidden object
        // and would not show whether the text behind it moves.
        const std::string first = countdown->text();
        runSeconds(2);
        EXPECT_EQ(countdown->text() != first, expected.counts)
            << "with stamina " << expected.stamina << ": " << first << " then " << countdown->text();
        EXPECT_EQ(countdown->object()->activeInHierarchy(), expected.counts) << "with stamina " << expected.stamina;
    }
}

TEST_F(HeroCards, TheRibbonTakesTheRaritysBorderAndALevelShowsWholeWhateverFadedIt) {
    const Hero shown = hero("pip");
    fill(shown);
    const Ptr<Material> ribbon = card->object()->findDescendant("_lvlRect")->getComponent<Image>()->material();
    const Ptr<RarityColors> colors = GUISettingsExtension::rarityColors(GUIConstant::settings(), shown->goHero->Rarity);
    EXPECT_EQ(ribbon->getColor("_EncounterColor"), colors->levelBorder);
    EXPECT_EQ(ribbon->getColor("_ShieldColor"), colors->experienceBarFillColor);

    const Ref<CanvasGroup> level = card->object()->findDescendant("LevelText")->getComponent<CanvasGroup>();
    // Leaves the level invisible, as an unfinished fade would, and `setLevel` has to bring it
    // back. The alpha is checked on its own because `label` looks only at whether the object is
    // active and would return 12 either way.
    level->setAlpha(0);
    card->setLevel(12);
    EXPECT_EQ(level->alpha(), 1);
    EXPECT_EQ(label("LevelText"), "12");
}

TEST_F(HeroCards, AnOffersStarsLandOneByOneOnceTheArrowLayerStarts) {
    const Hero before = hero("pip");
    before->enhancement = 1;
    const Hero after = hero("pip");
    after->enhancement = 3;
    int landed = 0;
    card->onStarAnimationFinished += [&] { ++landed; };
    const auto litStars = [&] {
        return card->object()->findDescendant("_enhancementContainer")->children().countIf([](const auto& star) {
            return star->activeSelf();
        });
    };
    HeroPortraitAnimationExtension::animateOfferUpgraded(card, before, after, true);
    // When the animation changes the hero, this sets the stars back to the old count, so the two
    // new ones are still unlit when the arrow layer starts.
    card->onHeroChanged += [&] { card->setEnhancement(before->enhancement, before->goHero->Rarity); };
    runSeconds(2);
    EXPECT_EQ(landed, 0) << "the flash itself reports nothing, and the stars wait";
    EXPECT_EQ(litStars(), 1);
    card->animator->setTrigger("StartArrowLayer");
    List<int> seen{litStars()};
    // Waits for both reports, for 240 frames at most, and notes the count only when it changes.
    // The list therefore holds the order in which the stars were lit, not how long each took: 1,
    // 2, 3 for two landings.
    for (int frame = 0; frame < 240 && landed < 2; ++frame) {
        runFrames(1);
        if (seen.back() != litStars()) {
            seen.push_back(litStars());
        }
    }
    EXPECT_EQ(landed, 2);
    EXPECT_EQ(seen, (List<int>{1, 2, 3}));
    runSeconds(2);
    EXPECT_EQ(landed, 2) << "once each";
}

TEST_F(HeroCards, AGainOfExperienceRunsThroughLevels) {
    attachAddOns();
    const Hero shown = hero("pip");
    fill(shown);
    const auto& levels = service<IHeroesLibrary>()->heroById("pip")->levels;
    int completions = 0;
    card->experience->onExperienceAnimationComplete += [&] { ++completions; };
    card->experience->animateWithLevels = true;
    // `exp` counts from the start of the current level, while `levels` holds running totals. The
    // gain ends 1 past the total of level 17: with totals of 100 for level 15 and 220 for level 17
    // and an `exp` of 30, it would be 220 - 100 - 30 + 1 = 91.
    card->experience->animateExperience(shown->exp, levels[17]->exp - levels[15]->exp - shown->exp + 1);
    runSeconds(5);
    EXPECT_EQ(label("LevelText"), "17");
    EXPECT_EQ(label("_expText"), format("1/{0}", levels[18]->exp - levels[17]->exp));
    // One report for the whole gain, though it passes through two levels.
    EXPECT_EQ(completions, 1);

    fill(hero("rattle"));
    EXPECT_EQ(label("_expText"), "0/MAX");
}

// A card filled again with the same picture, such as a hire of the hero it showed, is the same hero to its bar.
TEST_F(HeroCards, AGainGoesOnWhenTheCardIsFilledAgainWithTheSamePicture) {
    // The hire has another id than the hero shown and still keeps the running gain, so the id does
    // not decide. A different hero ends the gain without a report.
    const struct {
        std::string heroName;
        std::string id;
        int completions;
    } cases[] = {{"pip", "market:7:pip", 1}, {"rattle", "rattle", 0}};
    attachAddOns();
    for (const auto& it : cases) {
        SCOPED_TRACE(it.id);
        const Hero shown = hero("pip");
        fill(shown);
        int completions = 0;
        card->experience->onExperienceAnimationComplete += [&] { ++completions; };
        card->experience->animateExperience(shown->exp, 10);
        runSeconds(0.5f);
        const Hero next = hero(it.heroName);
        next->id = it.id;
        fill(next);
        runSeconds(5);
        EXPECT_EQ(completions, it.completions);
        // The handler refers to this round's `completions`, so it has to be gone before that
        // variable is.
        card->experience->onExperienceAnimationComplete.clear();
    }
}

TEST_F(HeroCards, ATeamListRefusesASecondHeroOfAKind) {
    // The team holds pip as a mercenary with the id `m1`, so the refusal goes by the kind of hero
    // and not by the id.
    const auto team =
        make<ItemsListViewModel<Hero>>(List<Hero>{PlayerHeroExtension::copyMerc(hero("pip"), "m1", "pip", -1)});
    const auto item = makeItem<HeroCarouselSelectablePortrait>();
    item->SetEnvironment(team, [&](const Hero& tapped) { team->add(tapped); });
    item->Init(hero("pip"));
    tick();
    tap("Item/HeroPortrait_pip");
    runSeconds(0.5f);
    EXPECT_EQ(team->count(), 1);
    EXPECT_TRUE(showsText("Already aboard"));

    item->Clear();
    // `SetEnvironment` is not repeated, as the team and the handler outlast `Clear`.
    item->Init(hero("marlow"));
    item->ItemClick();
    EXPECT_TRUE(item->isHeroSelected(item->Data()));
}

// A list that marks only the resting heroes shows the others in full colour, and the defenders list shows everyone so.
TEST_F(HeroCards, AListItemTintsOnlyWhatItsListAsksFor) {
    using enum GOHeroStatus;
    const auto team = make<ItemsListViewModel<Hero>>(List<Hero>{});
    const struct {
        const char* what;
        bool defender;
        GOHeroStatus status;
        Color tint;
    } cases[] = {
        {"a resting hero where only rest is marked", false, recovery, Color::red()},
        {"a hero away where only rest is marked", false, on_duty, Color::white()},
        {"a resting defender", true, recovery, Color::white()},
        {"a defender away", true, on_duty, Color::white()},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.what);
        Ref<HeroPortraitExtension> item;
        if (expected.defender) {
            const auto defender = makeItem<PrepareDefenderCarouselHeroPortrait>();
            defender->SetEnvironment(team, [](const Hero&) {});
            item = defender;
        } else {
            item = makeItem<HeroPortraitExtension>();
            item->colorizeOnlyRecovery = true;
        }
        const Hero shown = hero("bram");
        shown->status = expected.status;
        item->Init(shown);
        tick();
        const Ptr<Material> material = item->heroPortrait()->portrateImg()->material();
        EXPECT_EQ(material->getColor("_BlendColor"), expected.tint);
        // White stands for no tint, and such a card must not be greyed either.
        if (expected.tint == Color::white()) {
            EXPECT_NEAR(material->getVector("_Saturation").x, 1, 0.001) << "in full colour";
        }
        // The next round makes another `Item` under the same parent, so this one is removed at
        // once.
        item->object()->destroyNow();
    }
}

TEST_F(HeroCards, ACardThatNobodyAnswersTakesNoPressUntilItIsGivenAHandler) {
    const auto item = makeItem<HeroPortraitExtension>();
    item->Init(hero("pip"));
    tick();
    EXPECT_FALSE(item->heroPortrait()->button()->isInteractable());

    int taps = 0;
    item->SetEnvironment([&](const Ref<HeroPortraitExtension>&) { ++taps; });
    EXPECT_TRUE(item->heroPortrait()->button()->isInteractable());
    tap("Item/HeroPortrait_pip");
    runSeconds(0.5f);
    EXPECT_EQ(taps, 1);

    // The handler outlasts `Clear`. Were it added a second time for the new hero, the next tap
    // would count twice and give 3.
    item->Clear();
    item->Init(hero("marlow"));
    tap("Item/HeroPortrait_marlow");
    runSeconds(0.5f);
    EXPECT_EQ(taps, 2) << "a card bound anew is wired once";
}

TEST_F(HeroCards, APrepareCardTogglesUnlessItMayNot) {
    const auto item = makeItem<PrepareCard>();
    List<int> reports;
    const auto report = [&](const Ref<HeroPortraitExtension>&, bool selected) { reports.push_back(selected); };
    item->Init(hero("pip"));
    for (const bool excludeDeselect : {false, true}) {
        item->SetEnvironment(report, {}, {}, {}, excludeDeselect);
        item->ItemClick();
        item->ItemClick();
    }
    item->SetEnvironment(report, {}, {}, [] { return false; });
    item->ItemClick();
    // Five clicks leave four reports: 1 and 0 from the round that may deselect, then 1 and 1. One
    // click goes unreported, and none after the first round reports a deselection.
    EXPECT_EQ(reports, (List<int>{1, 0, 1, 1}));
}

// During the lessons a hero is enhanced for battle points alone, with one confirmation.
TEST_F(HeroCards, DuringTheLessonsTheMenuEnhancesForBattlePointsOnly) {
    // This is the collection's own hero and not a copy from `hero`, so the menu works on the one
    // that the game holds.
    const Hero nalu = service<IHeroCollectionModel>()->heroes().find([](const Hero& one) { return one->id == "nalu"; });
    fill(nalu);
    const auto menu = service<IGUILoader>()->loadWidget<HeroPortraitContextMenu>();
    menu->show(card, true);
    runSeconds(0.5f);
    tap("_enhanceButton");
    runSeconds(0.5f);
    EXPECT_FALSE(menu->object()->findDescendant("_subPanelOkButtonTwo")->activeInHierarchy());
    tap("_subPanelOkButton_affordable");
    // Waits for the request itself instead of a fixed time. The count is asserted before the first
    // entry is read, and it also shows that one confirmation sent one command.
    runUntil([&] { return !standin().requests("hero_enhance").empty(); });
    const auto enhancements = standin().requests("hero_enhance");
    ASSERT_EQ(enhancements.size(), 1u);
    EXPECT_EQ(enhancements[0].body.at("currency"), "battle_points");
}

TEST_F(HeroCards, TheMercenaryMenuOffersHiringAgainAfterItWasImpossible) {
    fill(hero("pip"));
    const auto menu = service<IGUILoader>()->loadWidget<HeroPortraitContextMenu>();
    int hires = 0;
    menu->onHire += [&] { ++hires; };
    menu->showMercContext(card, false);
    runSeconds(0.5f);
    tap("_hireInactiveButton");
    EXPECT_EQ(hires, 0);

    // The same menu object is shown again, so the working hire button has to take the place of the
    // inactive one left from the first time.
    menu->showMercContext(card, true);
    runSeconds(0.5f);
    tap("_hireButton");
    EXPECT_EQ(hires, 1);
}

} // namespace
} // namespace tw
