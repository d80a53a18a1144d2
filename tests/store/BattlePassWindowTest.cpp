/*
 * Checks the battle pass window through what its goal cards show. Each window test pushes a
 * "battle_pass_update" to the client, shows the window through a presenter made by the container,
 * waits for the interface and then reads the cards' objects. Goals are keyed by their id, a kind
 * that may be followed by "|" and a qualifier, and that id decides a card's title, description and
 * icon. The last test also asks for the texts directly, without a window, to cover many ids in
 * many languages.
 */
#include "game/store/battlepass/BattlePassWindow.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/engine/tactics/BattleTactic.h"
#include "game/data/heroes/HeroEnums.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/store/BattlePass.h"
#include "game/store/battlepass/BattlePassGoal.h"
#include "game/store/battlepass/BattlePassPresenter.h"
#include "store/StoreTest.h"

namespace tw {
namespace {

using BattlePassWindowTest = StoreTest;

TEST_F(BattlePassWindowTest, AGoalsIconTakesTheSizeAndPlaceThatItsMapEntryGives) {
    server().push("battle_pass_update", "{'battle_pass': {'started_at': 1, 'expire_at': 4000000000, 'points': 10, "
                                        "'goals': {'heal_deal': {'position': 1, 'counter': 2, 'value': 10}}}}");
    IoCHelper::instantiate<BattlePassPresenter>()->show();
    waitForInterface();
    const Ref<BattlePassWindow> window = topWindow<BattlePassWindow>();
    ASSERT_FALSE(window->goalCards().empty());
    const Ref<BattlePassGoal> card = window->goalCards().front();
    const Ref<RectTransform> icon = RectTransform::of(card->object()->findDescendant("_icon"));
    // Read before the card is set up again, as it is the value the icon must fall back to.
    const Vec2 ownPosition = icon->anchoredPosition();
    const Ref<RectTransform> entry =
        RectTransform::of(card->object()->findDescendant("IconMap")->findDescendant("heal_deal"));
    // Each pair mixes a zero with a real value, so both rules are seen at once: width 0 and height
    // 96, then x 52 and y 0.
    entry->setSizeDelta({0, 96});
    entry->setAnchoredPosition({52, 0});
    const Vec2 ownSize = icon->sizeDelta();
    // The card reads its map entry when it is set up, so it is given its own data again to pick up
    // the changed entry.
    card->Init(card->Data());
    EXPECT_EQ(icon->sizeDelta().x, ownSize.x) << "a width of zero keeps the icon's own";
    EXPECT_EQ(icon->sizeDelta().y, 96);
    EXPECT_EQ(icon->anchoredPosition().x, 52);
    EXPECT_EQ(icon->anchoredPosition().y, ownPosition.y) << "a place of zero keeps the icon's own";
}

// A claimed goal folds away; the next season's goal in the same card shows it whole again.
TEST_F(BattlePassWindowTest, AFoldedCardUnfoldsForAGoalNotYetClaimed) {
    // Counter and value are both 10, so the goal is complete, and it is claimed as well.
    server().push("battle_pass_update", "{'battle_pass': {'started_at': 1, 'expire_at': 4000000000, 'points': 10, "
                                        "'goals': {'heal_deal': {'position': 1, 'counter': 10, 'value': 10, "
                                        "'is_claimed': 1}}}}");
    IoCHelper::instantiate<BattlePassPresenter>()->show();
    waitForInterface();
    const Ref<BattlePassGoal> card = topWindow<BattlePassWindow>()->goalCards().front();
    const Ref<RectTransform> rect = card->object()->getComponent<RectTransform>();
    EXPECT_EQ(rect->sizeDelta().y, 0) << "a claimed goal shows folded from the start";
    // A later started_at makes this a new season. The goal keeps its id but is no longer claimed,
    // and `rect` and `card` are still the references taken before the push.
    server().push("battle_pass_update", "{'battle_pass': {'started_at': 2, 'goals': {'heal_deal': {'position': 1, "
                                        "'counter': 0, 'value': 12, 'is_claimed': 0}}}}");
    waitForInterface();
    EXPECT_GT(rect->sizeDelta().y, 0);
    EXPECT_EQ(card->object()->getComponent<CanvasGroup>()->alpha(), 1);
}

// Every counter that battles report can come back as a goal; each tactic counts as a kind of its own.
TEST_F(BattlePassWindowTest, EveryKindOfGoalThatBattlesCountHasItsTextsAndIcon) {
    List<std::string> kinds = {GOBattlePassConstants::free_attack_done, GOBattlePassConstants::block_done,
                               GOBattlePassConstants::qte_done,         GOBattlePassConstants::ability_activate,
                               GOBattlePassConstants::heal_deal,        GOBattlePassConstants::damage_deal,
                               GOBattlePassConstants::crit_deal};
    // The tactics come from the library, so one added there is tested here without a change, and
    // fails if it has no texts or icon.
    for (const std::string& tactic : service<ISimpleLibrary<BattleTactic>>()->keys()) {
        kinds.push_back(GOBattlePassConstants::tactics_activate + tactic);
    }
    std::string goals;
    for (const std::string& kind : kinds) {
        // The opening quote gets a comma in front from the second goal on. All goals share
        // position 1, so the count of cards below also shows that equal positions do not merge
        // goals.
        goals += (goals.empty() ? "'" : ", '") + kind + "': {'position': 1, 'counter': 2, 'value': 10}";
    }
    server().push("battle_pass_update", "{'battle_pass': {'started_at': 1, 'expire_at': 4000000000, 'points': 10, "
                                        "'goals': {" +
                                            goals + "}}}");
    IoCHelper::instantiate<BattlePassPresenter>()->show();
    waitForInterface();
    const List<Ref<BattlePassGoal>> cards = topWindow<BattlePassWindow>()->goalCards();
    ASSERT_EQ(cards.count(), kinds.count());
    for (const Ref<BattlePassGoal>& card : cards) {
        SCOPED_TRACE(card->Data()->id);
        for (const char* label : {"_name", "_description"}) {
            const std::string shown = textAt(card->object()->path() + "/" + label);
            EXPECT_FALSE(shown.empty());
            // An untranslated label would show its key, which contains "dialog/".
            EXPECT_EQ(shown.find("dialog/"), std::string::npos) << label << " shows its key";
        }
        // Ids separate their parts with "|", while the objects in the icon map are named with "_",
        // so the id is converted before the search.
        const Ref<SceneObject> entry =
            card->object()->findDescendant("IconMap")->findDescendant(text::replace(card->Data()->id, "|", "_"));
        // Ends the test here if the entry is missing, because the next check reads its image.
        ASSERT_TRUE(entry) << "no icon of its own";
        EXPECT_EQ(card->object()->findDescendant("_icon")->getComponent<Image>()->sprite(),
                  entry->getComponent<Image>()->sprite());
    }
}

// Any kind may come qualified by a faction or a rarity: a card shows words for each, in every finished language.
TEST_F(BattlePassWindowTest, AGoalQualifiedByAFactionOrARarityReadsAsTextInEveryLanguage) {
    server().push("battle_pass_update", "{'battle_pass': {'started_at': 1, 'expire_at': 4000000000, 'points': 10, "
                                        "'goals': {'damage_deal|legendary': {'position': 1, 'counter': 2, "
                                        "'value': 10}, 'heal_deal|eng': {'position': 2, 'counter': 0, "
                                        "'value': 10}}}}");
    IoCHelper::instantiate<BattlePassPresenter>()->show();
    waitForInterface();
    // The title stays the kind's, on the card's one line; the description names the qualifier, a faction as a rarity.
    const List<Ref<BattlePassGoal>> cards = topWindow<BattlePassWindow>()->goalCards();
    // The indexes below follow the goals' positions: the legendary goal has position 1 and comes
    // first.
    ASSERT_EQ(cards.count(), 2u);
    EXPECT_EQ(textAt(cards[0]->object()->path() + "/_name"), "Heavy Broadsides");
    EXPECT_EQ(textAt(cards[0]->object()->path() + "/_description"), "Deal damage in battles (Legendary)");
    EXPECT_EQ(textAt(cards[1]->object()->path() + "/_name"), "Ship's Surgeon");
    EXPECT_EQ(textAt(cards[1]->object()->path() + "/_description"), "Heal your heroes in battles (Admiralty)");

    const List<std::string> kinds = {GOBattlePassConstants::free_attack_done, GOBattlePassConstants::block_done,
                                     GOBattlePassConstants::qte_done,         GOBattlePassConstants::ability_activate,
                                     GOBattlePassConstants::heal_deal,        GOBattlePassConstants::damage_deal,
                                     GOBattlePassConstants::crit_deal};
    List<std::string> qualifiers;
    // The enum values `debug` and `undefined` are left out, as is `debug` among the rarities, so
    // no texts are demanded for them. A new faction or rarity is included by itself.
    for (const GOHeroFaction faction : enumValues<GOHeroFaction>()) {
        if (faction != GOHeroFaction::debug && faction != GOHeroFaction::undefined) {
            qualifiers.push_back(std::string(enumName(faction)));
        }
    }
    for (const GOHeroRarity rarity : enumValues<GOHeroRarity>()) {
        if (rarity != GOHeroRarity::debug) {
            qualifiers.push_back(std::string(enumName(rarity)));
        }
    }
    const Ptr<ILocalization> texts = service<ILocalization>();
    for (const std::string& locale : texts->finishedLocales()) {
        texts->setLocale(locale, false, false);
        for (const std::string& kind : kinds) {
            for (const std::string& qualifier : qualifiers) {
                const std::string id = kind + "|" + qualifier;
                SCOPED_TRACE(locale + " " + id);
                // Title and description depend on the localization and the id alone, so all
                // combinations can be tried without building a card for them.
                for (const std::string& shown :
                     {BattlePassGoal::titleOf(*texts, id), BattlePassGoal::descriptionOf(*texts, id)}) {
                    EXPECT_FALSE(shown.empty());
                    // A slash would betray a key shown instead of its text, and a brace a
                    // placeholder that was not filled in.
                    EXPECT_EQ(shown.find('/'), std::string::npos) << shown;
                    EXPECT_EQ(shown.find('{'), std::string::npos) << shown;
                }
            }
        }
    }
}

} // namespace
} // namespace tw
