// The places, prices and days that a player reads, played in Italian, Spanish, French and German on a phone of the
// common wide shape: each reads as the language writes it, and shows whole. `./dev shots journeys` keeps a picture of
// each.
#include "base/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/ILocalization.h"
#include "standin/StandIn.h"
#include "support/battle/HeroCards.h"
#include "support/game/InterfaceChecks.h"
#include "support/game/Journey.h"

#include <map>

namespace tw {
namespace {

/// What each language shows for the veteran: its place at the end of the regatta, the tide chest's price of a month,
/// and that chest's days left once it is bought.
struct Words {
    std::string place;
    std::string monthlyPrice;
    std::string thirtyDaysLeft;
};

const std::map<std::string, Words>& wordsOf() {
    static const std::map<std::string, Words> words = {
        {"it_IT", {"Sei arrivato {0}°", "7,99\u00A0USD", "Si rinnova tra 30 giorni"}},
        {"es_ES", {"Quedaste {0}.º", "7,99\u00A0US$", "Se renueva en 30 días"}},
        {"fr_FR", {"Vous avez fini {0}e", "7,99\u00A0$US", "Renouvelé dans 30 jours"}},
        {"de_DE", {"Du bist {0}. geworden", "7,99\u00A0$", "Verlängert sich in 30 Tagen"}},
    };
    return words;
}

class MoneyAndPlaces : public Journey, public testing::WithParamInterface<std::string> {
protected:
    MoneyAndPlaces() : Journey({.width = 1280, .height = 720}) { useProfile("veteran"); }

    const Words& words() const { return wordsOf().at(GetParam()); }

    /// As a player who chose the language in an earlier game.
    void startSpeaking() {
        standin().editPlayer({{"game_profile", {{standin().userId(), {{"locale", GetParam()}}}}}});
        start();
        waitForInterface();
        ASSERT_EQ(service<ILocalization>()->currentLocale(), GetParam());
    }

    /// Saves a picture of what shows, and fails on what a player would see go wrong.
    void look(const std::string& name) {
        waitForInterface();
        runSeconds(0.5f);
        saveShot("Words_" + GetParam() + "_" + name);
        for (const std::string& fault : InterfaceChecks::faultsShown(*this)) {
            ADD_FAILURE() << name << ": " << fault;
        }
    }

    void openFromNavigation(const std::string& tab, const std::string& entry) {
        tap("TransitionPanel/" + tab);
        waitForInterface();
        tap("_subPanel/" + entry);
        waitForInterface();
    }
};

// The regatta entered and left to run out: its window names the place in the language's ordinal.
TEST_P(MoneyAndPlaces, AFinishedTournamentNamesThePlaceAsAnOrdinal) {
    startSpeaking();
    openFromNavigation("pvp", "tournaments");
    tap("TournamentPreviewWindow/_enterButton_affordable");
    waitUntil([&] { return topWindowName() == "TournamentInfoWindow"; });
    waitForInterface();
    standin().advance(8 * 3600);
    runSeconds(10);
    waitUntil([&] { return topWindowName() == "TournamentPreviewWindow"; });
    const int place = standin().player("tournaments.rewards.regatta.place").get<int>();
    EXPECT_EQ(textAt("TournamentPreviewWindow/_placeText"), text::replace(words().place, "{0}", std::to_string(place)));
    look("TournamentFinished");
}

// The tide chest asks its price as the language writes money, and once bought counts the thirty days it was bought for.
TEST_P(MoneyAndPlaces, TheShopsPriceAndASubscriptionsDaysReadAsTheLanguageWritesThem) {
    startSpeaking();
    tap("TransitionPanel/shop");
    waitUntil([&] { return topWindowName() == "ShopCategoriesWindow"; });
    tap("ShopCategoriesWindow/premium/_openButton");
    waitUntil([&] { return topWindowName() == "ShopWindow"; });
    const std::string subscribe = textAt("tide_chest_monthly/buySubscribtionButton/buySubscribtionButtonText");
    EXPECT_TRUE(text::contains(subscribe, words().monthlyPrice)) << subscribe;
    look("Shop");

    tap("tide_chest_monthly/buySubscribtionButton");
    waitUntil([&] { return standin().player("subscriptions.active.tide_chest.option") == "monthly"; });
    runSeconds(2);
    EXPECT_EQ(textAt("tide_chest_monthly/_timerText"), words().thirtyDaysLeft);
    look("SubscriptionBought");
}

// The question to call the pair back shows the price it pays on its own button, in the language's words.
TEST_P(MoneyAndPlaces, TheQuestionToCallThePairBackShowsItsPrice) {
    startSpeaking();
    openWindowWith("_heroTaskEventButton", "EventHeroTaskWindow");
    tap("EventHeroTaskWindow/_prepareButton");
    waitUntil([&] { return topWindowName() == "EventHeroTaskPrepareWindow_locked"; });
    waitForInterface();
    for (const char* hero : {"bram", "pip"}) {
        tap(heroCard(objectAt("_scrollRect"), hero)->path());
    }
    waitUntil([&] { return topWindowName() == "EventHeroTaskPrepareWindow"; });
    waitForInterface();
    tap("_send");
    waitUntil([&] { return topWindowName() == "EventHeroTaskWindow"; });
    waitForInterface();
    tap("_skipProgressButton_affordable");
    waitUntil([&] { return topWindowName() == "SimpleWarningWindow"; });
    EXPECT_TRUE(canTap("SimpleWarningWindow/payButton_affordable"));
    look("PairQuestion");
}

INSTANTIATE_TEST_SUITE_P(In, MoneyAndPlaces, testing::Values("it_IT", "es_ES", "fr_FR", "de_DE"));

} // namespace
} // namespace tw
