/*
 * Drives the screen on which one hero is given up for another's cards, from the choice of the pair
 * to the server's record of it. The fixture's helpers follow the player's path: openScreen()
 * starts the game and walks to the screen, choose() fills a side, the server quotes the full pair,
 * and pay() sends the order. The tests wait on two signs, payable() for a quote that has arrived
 * and an empty left side for an order carried out. Client and server are then compared, also after
 * refusals, delays and lost connections.
 */
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/data/heroes/HeroSettings.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerWealth.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/heroes/development/disassembly/DisassembleScreen.h"
#include "game/heroes/development/disassembly/views/DisassembleWindow.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "journeys/CutRequests.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

class DisassemblyJourney : public Journey {
protected:
    DisassemblyJourney() { useProfile("veteran"); }

    void openScreen() {
        start();
        waitForInterface();
        tap("TransitionPanel/collection");
        waitForInterface();
        tap("HeroCollectionWindow/_disassembleButton");
        waitUntil([&] { return screenName() == "DisassembleScreen"; });
        waitForInterface();
    }

    // Reads the window from the current screen at the time of the call, so it needs
    // DisassembleScreen to be shown and also works after the screen was left and opened again.
    Ref<DisassembleWindow> window() { return gui()->currentScreen().as<DisassembleScreen>()->window(); }

    /// Takes the hero of that place in the side's list.
    void choose(const std::string& side, int place = 0) {
        tap(side);
        waitForInterface();
        // The cards are collected after the side is tapped, because the tap brings up the list;
        // place counts from 0 in the order in which the cards are found.
        const auto cards = SceneObject::findActive("HeroList")->getComponentsInChildren<HeroPortrait>();
        tap(cards[place]->object());
        runSeconds(0.5f);
        tap("_select");
        waitForInterface();
    }

    // A button that is not found gives false instead of a failure, which lets waitUntil() poll
    // this while the quote is on its way.
    bool payable() {
        const Ref<SceneObject> button = SceneObject::findActive("_disassebleBtn_affordable");
        return button && button->activeInHierarchy();
    }

    void pay() {
        tap("_disassebleBtn_affordable");
        waitForInterface();
        // The warning comes up for the first attempts and not for later ones, so it is confirmed
        // when it is there and not waited for.
        if (topWindowName() == "SimpleWarningWindow") {
            tap("SimpleWarningWindow/okButton");
        }
    }

    int standinCards(const std::string& id) { return standin().player("heroes.by_id." + id + ".exp").get<int>(); }
};

TEST_F(DisassemblyJourney, TheVictimsCardsGoToTheReceiverOnceThePairIsPaidFor) {
    openScreen();
    choose("_leftSelector");
    choose("_rightSelector");
    waitUntil([&] { return payable(); });
    // One quote for the two choices: a side filled alone asks for none.
    ASSERT_EQ(standin().requests("devour_prepare").size(), 1u);
    const std::string victim = window()->leftHero()->id;
    const std::string receiver = window()->rightHero()->id;
    const int before = standinCards(receiver);

    pay();
    waitUntil([&] { return !window()->leftHero(); });
    ASSERT_EQ(standin().requests("devour_hero").size(), 1u);
    EXPECT_GT(standinCards(receiver), before);
    EXPECT_EQ(standin().player("heroes.by_id." + victim + ".status"), "open");
    EXPECT_EQ(window()->rightHero()->exp, service<IPlayerState>()->state()->heroes->by_id.at(receiver)->exp);
}

// The warning guards the first attempts, cancelled ones included, and the count lasts from one visit to the next.
TEST_F(DisassemblyJourney, TheFirstAttemptsAskBeforeAHeroIsDestroyedAndLaterOnesDoNot) {
    openScreen();
    // The limit is set to two so that the attempts below use it up: the cancelled one and the
    // confirmed one count, and the third, after the return to the screen, must pass without a
    // question.
    service<IHeroesLibrary>()->devour->warning_count = 2;
    // Does not use pay(), which would confirm the warning that the test wants to see.
    const auto attempt = [&] {
        choose("_leftSelector");
        choose("_rightSelector");
        waitUntil([&] { return payable(); });
        tap("_disassebleBtn_affordable");
        waitForInterface();
    };
    attempt();
    ASSERT_EQ(topWindowName(), "SimpleWarningWindow");
    tap("SimpleWarningWindow/cancelButton");
    waitForInterface();
    EXPECT_TRUE(standin().requests("devour_hero").empty());

    // Cancelling leaves the pair and its quote in place, so the button is tapped again without a
    // new choice.
    tap("_disassebleBtn_affordable");
    waitForInterface();
    ASSERT_EQ(topWindowName(), "SimpleWarningWindow");
    tap("SimpleWarningWindow/okButton");
    waitUntil([&] { return !window()->leftHero(); });
    EXPECT_EQ(standin().requests("devour_hero").size(), 1u);

    pressBack();
    waitUntil([&] { return screenName() != "DisassembleScreen"; });
    waitForInterface();
    tap("HeroCollectionWindow/_disassembleButton");
    waitUntil([&] { return screenName() == "DisassembleScreen"; });
    waitForInterface();
    attempt();
    EXPECT_NE(topWindowName(), "SimpleWarningWindow");
    // One order from the confirmed attempt and one from this unasked attempt; the cancelled one
    // adds none.
    waitUntil([&] { return standin().requests("devour_hero").size() == 2; });
}

TEST_F(DisassemblyJourney, EachSidesTitlePlateIsPaintedInItsOwnColour) {
    openScreen();
    const auto plateColour = [](const std::string& name) {
        return SceneObject::findActive(name)->getComponent<Image>()->material()->getColor("_EncounterColor");
    };
    EXPECT_EQ(plateColour("_leftCardTitleImg"), GUIConstant::ColorDisassembleTitleFrom);
    EXPECT_EQ(plateColour("_rightCardTitleImg"), GUIConstant::ColorDisassembleTitleTo);
}

TEST_F(DisassemblyJourney, ANewPairCannotBePaidAtTheFormerPrice) {
    openScreen();
    choose("_leftSelector");
    choose("_rightSelector");
    waitUntil([&] { return payable(); });
    // The delay is set after the first pair's quote has arrived and opens a gap in which the new
    // pair has no price. The button must stay locked in that gap, or the player could pay by the
    // old quote.
    standin().delay("devour_prepare", 10);
    choose("_rightSelector", 1);
    runSeconds(1);
    EXPECT_FALSE(payable());
    standin().advance(10);
    waitUntil([&] { return payable(); });
}

TEST_F(DisassemblyJourney, ARefusedDisassemblyKeepsTheVictim) {
    openScreen();
    choose("_leftSelector");
    choose("_rightSelector");
    waitUntil([&] { return payable(); });
    const std::string victim = window()->leftHero()->id;
    tolerateErrors("not_today");
    standin().refuse("devour_hero", "not_today");
    pay();
    dismissRefusal();
    ASSERT_TRUE(window()->leftHero());
    EXPECT_EQ(window()->leftHero()->id, victim);
    EXPECT_FALSE(SceneObject::findActive("_heroEffects"));
    EXPECT_TRUE(payable());
    // The refusal is spent on the first order, so the same pair goes through at the second try.
    pay();
    waitUntil([&] { return !window()->leftHero(); });
}

TEST_F(DisassemblyJourney, AConnectionCutDuringTheOrderCarriesItOutOnce) {
    openScreen();
    choose("_leftSelector");
    choose("_rightSelector");
    waitUntil([&] { return payable(); });
    const int gold = standin().player("wealth.gold").get<int>();
    tolerateErrors("socket reconnect");
    standin().delay("devour_hero", 2);
    pay();
    // The cut must come after the order has reached the server and before its answer, which the
    // delay holds back; an earlier cut could stop the order from going out.
    waitUntil([&] { return !standin().requests("devour_hero").empty(); });
    standin().cut(standin::Service::Game);
    waitUntil([&] { return !window()->leftHero(); });
    EXPECT_EQ(standin().requests("devour_hero").size(), 1u);
    EXPECT_LT(standin().player("wealth.gold").get<int>(), gold);
    EXPECT_EQ(service<IPlayerState>()->state()->wealth->gold, standin().player("wealth.gold").get<int>());
}

// An order that the server carries out and whose answer it loses, with the connection up, keeps the pay button waiting
// no longer than the bound of a request: the player is offered the way back, and both heroes come back as the server
// has them, paid once.
TEST_F(DisassemblyJourney, AnOrderWhoseAnswerIsLostComesBackAsTheServerHasIt) {
    constexpr float kMostSeconds = 31;
    openScreen();
    choose("_leftSelector");
    choose("_rightSelector");
    waitUntil([&] { return payable(); });
    const std::string victim = window()->leftHero()->id;
    tolerateErrors("given up");
    tolerateErrors("Restarting");
    standin().loseAnswer("devour_hero");
    pay();
    waitUntil([&] { return !standin().requests("devour_hero").empty(); });
    comeBackAfterTheLoss(kMostSeconds);
    EXPECT_EQ(standin().requests("devour_hero").size(), 1u);
    EXPECT_EQ(service<IPlayerState>()->state()->wealth->gold, standin().player("wealth.gold").get<int>());
    // Compares presence on both sides instead of expecting a fixed result, so it holds whatever
    // the server did with the victim's record.
    EXPECT_EQ(service<IGameModel>()->playerRaw()["heroes"]["by_id"].contains(victim),
              standin().player("heroes.by_id").contains(victim));
}

TEST_F(DisassemblyJourney, ARefusedQuoteLeavesThePayButtonLockedUntilAPairIsQuoted) {
    openScreen();
    choose("_leftSelector");
    tolerateErrors("not_today");
    standin().refuse("devour_prepare", "not_today");
    choose("_rightSelector");
    // Gives the refused quote time to arrive; a check made at once would pass simply because no
    // answer had come.
    runSeconds(2);
    EXPECT_FALSE(payable());
    choose("_rightSelector", 1);
    waitUntil([&] { return payable(); });
    EXPECT_EQ(standin().requests("devour_prepare").size(), 2u);
}

/// A pair chosen, quoted, paid for and carried out, with one of its requests cut.
using DisassemblyCuts = CutRequests<DisassemblyJourney>;

TEST_P(DisassemblyCuts, NeverBlockThePlayerNorLoseOrDoubleTheCards) {
    openScreen();
    // Called before the choices, as the second of them sends the request that is to be held.
    holdTheAnswer();
    choose("_leftSelector");
    choose("_rightSelector");
    // Another receiver asks for a new quote.
    until([&] { return payable(); }, [&] { choose("_rightSelector", 1); });
    // Read after the wait, because the second choice made there may have changed the receiver.
    const std::string receiver = window()->rightHero()->id;
    const int cards = standinCards(receiver);
    pay();
    until([&] { return !window()->leftHero(); },
          [&] {
              if (payable()) {
                  pay();
              }
          });
    expectStruckAndFree();
    EXPECT_EQ(standin().requests("devour_hero").size(), 1u) << "carried out once";
    EXPECT_GT(standinCards(receiver), cards);
    EXPECT_EQ(service<IPlayerState>()->state()->heroes->by_id.at(receiver)->exp, standinCards(receiver));
    EXPECT_EQ(service<IPlayerState>()->state()->wealth->gold, standin().player("wealth.gold").get<int>());
}

// A cut order is the test above.
INSTANTIATE_TEST_SUITE_P(EachRequest, DisassemblyCuts, testing::Values("devour_prepare"));

} // namespace
} // namespace tw
