#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerWealth.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IGameEffects.h"
#include "game/heroes/development/mercenary/views/MarketHeroCard.h"
#include "game/heroes/development/mercenary/views/MarketListWindow.h"
#include "game/heroes/development/mercenary/views/MarketWindow.h"
#include "game/heroes/development/mercenary/views/MercRentHeroWindow.h"
#include "game/heroes/development/mercenary/views/MercSelectHireMessage.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "journeys/CutRequests.h"
#include "standin/features/Mercenary.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

/// The veteran's running event has the markets "market_1" and "market_2"; rivals offer heroes in both.
class MercenaryJourney : public Journey {
public:
    // The profile is chosen at construction, so it is in place before openMarketList() calls
    // start().
    MercenaryJourney() { useProfile("veteran"); }

    // Starts the game as well, so a test calls it once and first. The steps of WaitedRequest count
    // on the list being open already.
    void openMarketList() {
        start();
        waitForInterface();
        tap("_mercenaryButton");
        waitUntil([&] { return topWindowName() == "MarketListWindow"; });
        waitForInterface();
    }

    /// The first market's first hero, up to the price of its hire.
    void openTheFirstHire() {
        openMarketList();
        press("MarketItem_market_1/_action");
        // The cards are there only after the server has answered, so cards()[0] may be read only
        // once the list is no longer empty.
        waitUntil([&] { return !topWindow<MarketWindow>()->cards().empty(); });
        tap(topWindow<MarketWindow>()->cards()[0]->getComponentInChildren<HeroPortrait>()->object());
        runSeconds(0.5f);
        press("_contexMenu/_hireButton");
    }

    // The client's own count, read afresh at each call. It can lag behind the server's, which is
    // why tests wait for it to change before they compare.
    int premium() const { return service<IPlayerState>()->state()->wealth->premium; }
    std::string shown(const std::string& path) { return objectAt(path)->getComponent<Text>()->text(); }

    // Ends the edit by hand after setting the text, as leaving the field would. The repricing
    // tests look for their mercenary_change_price after this.
    void type(const std::string& field, const std::string& text) {
        objectAt(field)->getComponent<InputField>()->setText(text);
        objectAt(field)->getComponent<InputField>()->onEndEdit(text);
    }
};

TEST_F(MercenaryJourney, HireAHeroForThreeBattlesAfterFilteringTheMarket) {
    openMarketList();
    press("MarketItem_market_2/_action");
    waitUntil([&] { return !topWindow<MarketWindow>()->cards().empty(); });
    // Two cards are shown after one listing and one request for details, so the details are not
    // asked for hero by hero.
    ASSERT_EQ(standin().requests("mercenary_list_to_rent").size(), 1u);
    ASSERT_EQ(standin().requests("mercenary_get_info").size(), 1u);
    EXPECT_EQ(topWindow<MarketWindow>()->cards().count(), 2);

    // Only the skeletons of the market: the pirate captain is no longer shown.
    press("_factionGrid/skeleton");
    // The wait after the refresh is for the count to fall from 2 to 1. Without it, cards()[0]
    // could still be a card of the unfiltered list.
    press("_refresh");
    waitUntil([&] { return topWindow<MarketWindow>()->cards().count() == 1; });
    const Ref<MarketHeroCard> card = topWindow<MarketWindow>()->cards()[0];
    EXPECT_EQ(card->data()->hero->id, "grimkeel");

    // Taken before the hire, so that the price is checked as a difference and does not depend on
    // how much the profile owns.
    const int before = premium();
    tap(card->getComponentInChildren<HeroPortrait>()->object());
    runSeconds(0.5f);
    press("_contexMenu/_hireButton");
    // Two steps to the right bring the choice to three battles, the number that the price below is
    // multiplied by.
    press("_right");
    press("_right");
    EXPECT_EQ(topWindow<MarketWindow>()->getComponentInChildren<MercSelectHireMessage>()->chosenBattles(), 3);
    EXPECT_EQ(textAt("_battles"), "Battles: 3") << "the marks alone leave the player to count them";
    press("_rent_affordable");
    waitUntil([&] { return premium() < before; });
    const auto hires = standin().requests("mercenary_hire");
    ASSERT_EQ(hires.size(), 1u);
    // 46.5 pearls a battle are 46 whole ones, three times.
    EXPECT_EQ(hires[0].body.at("args").at("price"), 3 * 46);
    // The purse falls by the same 138 that the request named. Rounding once at the end, from 3 *
    // 46.5 = 139.5, would give 139 or 140, so this line also holds the rounding to each single
    // battle.
    EXPECT_EQ(premium(), before - 3 * 46);
    EXPECT_EQ(standin().player("merc_event.hired"), 1);
}

TEST_F(MercenaryJourney, RentAHeroOutRepriceItAndClaimWhatItEarnedOnceTheEventIsOver) {
    openMarketList();
    press("MarketItem_sell/_action");
    tap(SceneObject::findActive("Candidates")->getComponentInChildren<HeroPortrait>()->object());
    waitUntil([&] { return canTap("_send"); });
    // Choosing the hero is what sends mercenary_prepare, and the send button can be tapped once
    // its answer is in.
    ASSERT_EQ(standin().requests("mercenary_prepare").size(), 1u);
    press("_send");
    waitUntil([&] { return topWindowName() == "MercRentHeroWindow"; });
    ASSERT_EQ(standin().requests("mercenary_rent").size(), 1u);
    // The test taps whichever candidate comes first, so the hero's id is read from the request. It
    // is the key of the hero's entry in rent_list.
    const std::string rented = standin().requests("mercenary_rent")[0].body.at("args").at("hero_id");

    // One more than the present price, so that the server's record tells a change from no change:
    // a price of 8 has to become 9.
    const int price = standin().player("merc_event.rent_list." + rented + ".rent_price").get<int>() + 1;
    type("_priceInput", std::to_string(price));
    waitUntil([&] { return !standin().requests("mercenary_change_price").empty(); });
    EXPECT_EQ(standin().player("merc_event.rent_list." + rented + ".rent_price"), price);

    // The event ends while the rent window is open. One message must come, and both market windows
    // must close by themselves. The wait also stops at a SimpleWarningWindow, and the count after
    // it then tells whether the message box is there exactly once.
    standin().act("mercenary_event_data", &standin::finishMercenaryEvent);
    waitUntil([&] { return topWindowName() == "MessageBoxWindow" || topWindowName() == "SimpleWarningWindow"; });
    EXPECT_EQ(gui()->getAllWindows<MessageBoxWindow>().count(), 1);
    EXPECT_TRUE(gui()->getAllWindows<MarketListWindow>().empty());
    EXPECT_TRUE(gui()->getAllWindows<MercRentHeroWindow>().empty());
    waitForInterface();
    press("MessageBoxWindow/okButton");
    EXPECT_EQ(topWindowName(), "");

    const int before = premium();
    press("_mercenaryButton");
    waitUntil([&] { return topWindowName() == "MercRewardWindow"; });
    press("_claimButton");
    waitUntil([&] { return premium() > before; });
    EXPECT_EQ(standin().requests("mercenary_claim_reward").size(), 1u);
    // An event_id of 0 means that no reward waits any longer. While one waits, the test of the
    // refused claim finds 1 here.
    EXPECT_EQ(standin().player("merc_reward.event_id"), 0);
}

TEST_F(MercenaryJourney, AConnectionCutDuringTheHirePaysForItOnce) {
    openTheFirstHire();
    const int before = premium();
    tolerateErrors("socket reconnect");
    // Holds the answer back so that the cut falls between the server receiving the hire and the
    // client hearing of it. Without the delay the answer could arrive before the cut.
    standin().delay("mercenary_hire", 2);
    press("_rent_affordable");
    waitUntil([&] { return !standin().requests("mercenary_hire").empty(); });
    standin().cut(standin::Service::Game);
    waitUntil([&] { return premium() < before; });
    // Time for a hire sent again after the reconnect to show itself. The purse has already fallen
    // by now, so only the count of requests and the server's record can reveal a second one.
    runSeconds(3);
    EXPECT_EQ(standin().requests("mercenary_hire").size(), 1u);
    EXPECT_EQ(premium(), standin().player("wealth.premium").get<int>());
    EXPECT_EQ(standin().player("merc_event.hired"), 1);
}

TEST_F(MercenaryJourney, ARefusedHireOrClaimLosesNothing) {
    openTheFirstHire();
    const int before = premium();
    tolerateErrors("not_now");
    standin().refuse("mercenary_hire", "not_now");
    press("_rent_affordable");
    // A refused hire changes nothing that could be waited for, so the test lets time pass and then
    // checks that the purse and the record are as before.
    runSeconds(2);
    EXPECT_EQ(premium(), before);
    EXPECT_EQ(standin().player("merc_event.hired"), 0);

    standin().act("mercenary_event_data", &standin::finishMercenaryEvent);
    waitUntil([&] { return canTap("MessageBoxWindow/okButton"); });
    waitForInterface();
    press("MessageBoxWindow/okButton");
    // A refusal is spent on one request, so the second claim below goes through without anything
    // being lifted.
    standin().refuse("mercenary_claim_reward", "not_now");
    press("_mercenaryButton");
    press("_claimButton");
    dismissRefusal();
    EXPECT_EQ(standin().player("merc_reward.event_id"), 1);
    press("_continueButton");
    press("_mercenaryButton");
    press("_claimButton");
    waitUntil([&] { return standin().player("merc_reward.event_id") == 0; });
    EXPECT_EQ(premium(), standin().player("wealth.premium").get<int>());
}

/// Each request refused once: the window stays usable, nothing is paid, and asking again works.
TEST_F(MercenaryJourney, RefusedListingsPricesRentsAndRepricingBlockNothing) {
    openMarketList();
    tolerateErrors("not_now");
    standin().refuse("mercenary_list_to_rent", "not_now");
    press("MarketItem_market_1/_action");
    runSeconds(2);
    EXPECT_TRUE(topWindow<MarketWindow>()->cards().empty());
    // The first, refused listing left its wait for the market in place, so this search asks for the details twice.
    standin().refuse("mercenary_get_info", "not_now");
    press("_refresh");
    waitUntil([&] { return !topWindow<MarketWindow>()->cards().empty(); });
    // One refusal was spent on the listing and one on the details, so the cards that now show came
    // from the details asked for the second time.
    EXPECT_EQ(standin().refusals().size(), 2u);
    pressBack();
    waitUntil([&] { return topWindowName() == "MarketListWindow"; });
    waitForInterface();

    press("MarketItem_sell/_action");
    const Ref<HeroPortrait> candidate = SceneObject::findActive("Candidates")->getComponentInChildren<HeroPortrait>();
    // A refused price range is told, the price field stops spinning, and the hero is no longer chosen, so that it is
    // not asked for again behind the player's back.
    standin().refuse("mercenary_prepare", "not_now");
    tap(candidate->object());
    dismissRefusal();
    EXPECT_FALSE(SceneObject::findActive("_reqierementLoading"));
    EXPECT_FALSE(canTap("_send"));
    EXPECT_EQ(standin().requests("mercenary_prepare").size(), 1u);
    // One tap is enough to ask again, because the refusal has cleared the choice.
    tap(candidate->object());
    waitUntil([&] { return canTap("_send"); });
    standin().refuse("mercenary_rent", "not_now");
    press("_send");
    runSeconds(2);
    EXPECT_EQ(topWindowName(), "MercPrepareWindow");
    press("_send");
    waitUntil([&] { return topWindowName() == "MercRentHeroWindow"; });

    // The server records refused requests too, so the list holds both tries, and the last is the
    // one that went through.
    const std::string rented = standin().requests("mercenary_rent").back().body.at("args").at("hero_id");
    const int price = standin().player("merc_event.rent_list." + rented + ".rent_price").get<int>();
    standin().refuse("mercenary_change_price", "not_now");
    type("_priceInput", std::to_string(price + 1));
    runSeconds(2);
    EXPECT_EQ(standin().player("merc_event.rent_list." + rented + ".rent_price"), price);
    EXPECT_FALSE(service<IGameEffects>()->inputBlocked());
}

// A price range that cannot be read is told as a refusal is, and the price field stops spinning.
TEST_F(MercenaryJourney, APriceRangeThatCannotBeReadIsToldAndStopsTheSpinner) {
    openMarketList();
    press("MarketItem_sell/_action");
    tolerateErrors("cannot be read");
    // The answer reports success but carries the price range as the single text "4-13", so it is
    // not a refusal and goes wrong only when the client reads it.
    standin().script("mercenary_prepare", [](standin::Call& call) {
        call.renameEvent("merc_prepare");
        call.set("service_mercenary.result", {{"status", "success"}, {"res", {{"price", 8}, {"price_range", "4-13"}}}});
    });
    tap(SceneObject::findActive("Candidates")->getComponentInChildren<HeroPortrait>()->object());
    dismissRefusal();
    EXPECT_FALSE(SceneObject::findActive("_reqierementLoading"));
    EXPECT_FALSE(canTap("_send"));
    runSeconds(2);
    EXPECT_EQ(topWindowName(), "MercPrepareWindow") << "no round of messages";
    EXPECT_EQ(standin().requests("mercenary_prepare").size(), 1u);
}

/// The market's journey of renting a hero out, with one of its requests cut.
using MercenaryCuts = CutRequests<MercenaryJourney>;

// The parameter names the request that is cut, and the whole journey runs for each. In until(),
// the first function is what must come true and the second what the player does again if the cut
// kept it from happening.
TEST_P(MercenaryCuts, NeverBlockThePlayerNorLoseOrDoubleAnythingOfTheRent) {
    openMarketList();
    // Comes before the first press on a market, since the listing sent there may itself be the
    // request to cut.
    holdTheAnswer();

    press("MarketItem_market_1/_action");
    until([&] { return !topWindow<MarketWindow>()->cards().empty(); }, [&] { press("_refresh"); });
    pressBack();
    waitUntil([&] { return topWindowName() == "MarketListWindow"; });
    waitForInterface();

    press("MarketItem_sell/_action");
    const Ref<HeroPortrait> candidate = SceneObject::findActive("Candidates")->getComponentInChildren<HeroPortrait>();
    tap(candidate->object());
    until([&] { return canTap("_send"); },
          [&] {
              // After a refusal one tap asks again. After a cut the retry taps the hero twice,
              // with a pause between.
              tap(candidate->object());
              runSeconds(0.5f);
              tap(candidate->object());
          });
    press("_send");
    until([&] { return topWindowName() == "MercRentHeroWindow"; },
          [&] {
              if (canTap("_send")) {
                  press("_send");
              }
          });
    // The rent may have been sent twice, once before the cut and once by the retry, and must still
    // leave a single entry.
    EXPECT_EQ(standin().player("merc_event.rent_list").size(), 1u) << "one hero is rented out";
    const std::string rented = standin().player("merc_event.rent_list").begin().key();
    const int price = standin().player("merc_event.rent_list." + rented + ".rent_price").get<int>() + 1;
    type("_priceInput", std::to_string(price));
    // The new price is worked out once, before the first try, so typing it again sets the same
    // value and does not raise it by another pearl.
    until([&] { return standin().player("merc_event.rent_list." + rented + ".rent_price") == price; },
          [&] { type("_priceInput", std::to_string(price)); });

    standin().act("mercenary_event_data", &standin::finishMercenaryEvent);
    waitUntil([&] { return canTap("MessageBoxWindow/okButton"); });
    waitForInterface();
    press("MessageBoxWindow/okButton");
    // Both amounts are read after the event has ended and before the claim, because the claim pays
    // the reward out and clears it. The amount is the second element of the reward's first entry.
    const int before = standin().player("wealth.premium").get<int>();
    const int earned = standin().player("merc_reward.reward").at(0).at(1).get<int>();
    press("_mercenaryButton");
    waitUntil([&] { return topWindowName() == "MercRewardWindow"; });
    press("_claimButton");
    until([&] { return standin().player("merc_reward.event_id") == 0; },
          [&] {
              // The cut may leave the reward window open or closed, and the claim may already have
              // been paid. So the window is left if it is open, entered again, and claimed from
              // only if a claim is still offered.
              if (canTap("_continueButton")) {
                  press("_continueButton");
              }
              press("_mercenaryButton");
              if (canTap("_claimButton")) {
                  press("_claimButton");
              }
          });
    expectStruckAndFree();
    EXPECT_EQ(premium(), standin().player("wealth.premium").get<int>());
    // A claim paid twice would show here: with 100 before and 40 earned, the purse must hold 140
    // and not 180.
    EXPECT_EQ(standin().player("wealth.premium").get<int>(), before + earned) << "the earnings are paid once";
}

// The hire is not among these because this journey makes none. Its cut has a test of its own
// above.
INSTANTIATE_TEST_SUITE_P(EachRequest, MercenaryCuts,
                         testing::Values("mercenary_list_to_rent", "mercenary_get_info", "mercenary_prepare",
                                         "mercenary_rent", "mercenary_change_price", "mercenary_claim_reward"));

/// A request of the market whose answer a window waits for: the steps before it, and the tap that sends it.
struct WaitedRequest {
    // Also becomes the end of the test's name, so it has to be unique in the list and made of
    // letters, digits and underscores.
    const char* command;
    // Plain function pointers, so the lambdas given for them cannot capture anything and get the
    // running test as their argument.
    void (*toTheTap)(MercenaryJourney&);
    void (*tap)(MercenaryJourney&);
    /// Whether it changes what the player has, and so must reach the server once.
    bool paid = true;
};

// Serves the list below twice: as the tap that sends mercenary_prepare, and as a step on the way
// to mercenary_rent.
void chooseACandidate(MercenaryJourney& journey) {
    journey.tap(SceneObject::findActive("Candidates")->getComponentInChildren<HeroPortrait>()->object());
}

class LostMarketAnswer : public MercenaryJourney, public testing::WithParamInterface<WaitedRequest> {};

// The server runs the request and loses its answer with the connection up: the wait is given up at the bound of a
// request, the player is offered the way back, and the market and the purse come back as the server has them.
TEST_P(LostMarketAnswer, IsGivenUpAndTheMarketComesBackAsTheServerHasIt) {
    constexpr float kMostSeconds = 31;
    openMarketList();
    GetParam().toTheTap(*this);
    tolerateErrors("given up");
    tolerateErrors("Restarting");
    // Set after the steps and right before the tap, so that the lost answer is the one to the
    // tap's own request.
    standin().loseAnswer(GetParam().command);
    GetParam().tap(*this);
    waitUntil([&] { return !standin().requests(GetParam().command).empty(); });
    comeBackAfterTheLoss(kMostSeconds);
    // Asking for a price range changes nothing the player has, so mercenary_prepare may be sent
    // again. The rent, the hire and the claim may not.
    if (GetParam().paid) {
        EXPECT_EQ(standin().requests(GetParam().command).size(), 1u);
    }
    EXPECT_EQ(premium(), standin().player("wealth.premium").get<int>());
    const Json shown = service<IGameModel>()->playerRaw();
    // Whole parts of the player's data are compared, not the purse alone, so a hire or a rent that
    // only one side knows of is found as well.
    for (const char* part : {"merc_event", "merc_reward", "wealth"}) {
        EXPECT_EQ(shown[part], Json::parse(standin().player(part).dump())) << part;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Requests, LostMarketAnswer,
    testing::Values(
        WaitedRequest{"mercenary_prepare", [](MercenaryJourney& journey) { journey.press("MarketItem_sell/_action"); },
                      &chooseACandidate, false},
        WaitedRequest{"mercenary_rent",
                      [](MercenaryJourney& journey) {
                          journey.press("MarketItem_sell/_action");
                          chooseACandidate(journey);
                          // Waits for the price range to be answered, so that the rent is the only
                          // request still open when its answer is lost.
                          journey.waitUntil([&] { return journey.canTap("_send"); });
                      },
                      [](MercenaryJourney& journey) { journey.press("_send"); }},
        WaitedRequest{
            "mercenary_hire",
            [](MercenaryJourney& journey) {
                journey.press("MarketItem_market_1/_action");
                journey.waitUntil([&] { return !journey.topWindow<MarketWindow>()->cards().empty(); });
                journey.tap(
                    journey.topWindow<MarketWindow>()->cards()[0]->getComponentInChildren<HeroPortrait>()->object());
                journey.runSeconds(0.5f);
                journey.press("_contexMenu/_hireButton");
            },
            [](MercenaryJourney& journey) { journey.press("_rent_affordable"); }},
        WaitedRequest{"mercenary_claim_reward",
                      [](MercenaryJourney& journey) {
                          // The market is left and the event ended first, because the mercenary
                          // button leads to the reward, and not to the market list, only once the
                          // event is over.
                          journey.pressBack();
                          journey.standin().act("mercenary_event_data", &standin::finishMercenaryEvent);
                          journey.waitUntil([&] { return journey.canTap("MessageBoxWindow/okButton"); });
                          journey.waitForInterface();
                          journey.press("MessageBoxWindow/okButton");
                          journey.press("_mercenaryButton");
                      },
                      [](MercenaryJourney& journey) { journey.press("_claimButton"); }}),
    [](const testing::TestParamInfo<WaitedRequest>& info) { return std::string(info.param.command); });

} // namespace
} // namespace tw
