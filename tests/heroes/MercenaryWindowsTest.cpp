#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/mercenary/MarketRecords.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/heroes/development/mercenary/MercenaryPresenter.h"
#include "game/heroes/development/mercenary/views/MarketListWindow.h"
#include "game/heroes/development/mercenary/views/MercEndHeroWindow.h"
#include "game/heroes/development/mercenary/views/MercPrepareWindow.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

class MercenaryWindows : public ScreenTest {
protected:
    MercenaryWindows() { startGame(); }

    Ref<MercPrepareWindow> openPrepare() {
        IoCHelper::instantiate<MercenaryPresenter>()->openMarketList();
        waitForInterface();
        tap("MarketItem_sell/_action");
        waitForInterface();
        return topWindow<MercPrepareWindow>();
    }
};

TEST_F(MercenaryWindows, ACounterIsRedOnlyWhileAtItsLimit) {
    IoCHelper::instantiate<MercenaryPresenter>()->openMarketList();
    waitForInterface();
    const Ref<MarketListWindow> window = topWindow<MarketListWindow>();
    const Ref<Text> counter = objectAt("_hireNum")->getComponent<Text>();
    const Color red{1, 0, 0, 1};
    window->setRentNum(2, 2);
    EXPECT_EQ(counter->text(), "2/2");
    EXPECT_EQ(counter->color(), red);
    window->setRentNum(1, 2);
    EXPECT_EQ(counter->text(), "1/2");
    EXPECT_NE(counter->color(), red);
    window->setHireNum(6, 5);
    EXPECT_TRUE(window->isHireLimit());
    window->setHireNum(0, 5);
    EXPECT_FALSE(window->isHireLimit());
}

TEST_F(MercenaryWindows, EachCounterExplainsItselfWhenTapped) {
    IoCHelper::instantiate<MercenaryPresenter>()->openMarketList();
    waitForInterface();
    // The rent counter sits in the hire button, and the hire counter in the other one.
    const struct {
        const char* button;
        const char* title;
    } cases[] = {
        {"Counters/_hireNumButton", "dialog/hover/mercenaries_limit_rent/name"},
        {"Counters/_renutNumButton", "dialog/hover/mercenaries_limit/name"},
    };
    for (const auto& counter : cases) {
        const std::string title = service<ILocalization>()->localizedOrKey(counter.title);
        tap(counter.button);
        runSeconds(0.5f);
        EXPECT_TRUE(showsText(title)) << counter.button;
    }
}

TEST_F(MercenaryWindows, AFairPriceIsWrittenWholeAndOnlyAValidPriceOpensSend) {
    const struct {
        float fair;
        int least, most, written;
    } cases[] = {{8.6f, 4, 13, 9}, {12.5f, 4, 13, 12}, {3.2f, 4, 13, 4}, {20.7f, 4, 13, 13}};
    for (const auto& [fair, least, most, written] : cases) {
        EXPECT_EQ(MercPrepareWindow::wholePriceWithin(fair, least, most), written) << fair;
    }

    const Ref<MercPrepareWindow> window = openPrepare();
    tap(SceneObject::findActive("Candidates")->getComponentInChildren<HeroPortrait>()->object());
    waitForInterface();
    const std::string hero = window->chosenHero()->id;
    window->setRequerement(hero, RentPrice{.fairPrice = 12.5f, .rentMin = 4, .rentMax = 13});
    const Ref<InputField> price = objectAt("_priceInput")->getComponent<InputField>();
    EXPECT_EQ(price->text(), "12");
    EXPECT_TRUE(window->sendUnlocked());
    for (const std::string typed : {"12.5", "3", "14", "abc", ""}) {
        price->setText(typed);
        EXPECT_FALSE(window->sendUnlocked()) << typed;
    }
    price->setText("13");
    EXPECT_TRUE(window->sendUnlocked());
    // A late range for another hero changes nothing.
    window->setRequerement("someone_else", RentPrice{.fairPrice = 1, .rentMin = 0, .rentMax = 1});
    EXPECT_EQ(price->text(), "13");
}

TEST_F(MercenaryWindows, EachUnfoldingShowsOneCardForEachHirer) {
    const Ref<MercEndHeroWindow> window = gui()->loadWindow<MercEndHeroWindow>();
    window->show();
    const auto result = make<MercEndHeroGO>();
    result->hero = service<IPlayerState>()->state()->heroes->by_id.at("bram")->goHero;
    result->allFights = 4;
    for (const char* hirer : {"2004", "2006", "2008"}) {
        const auto person = make<MercEndPersonGO>();
        person->id = hirer;
        person->fights = 1;
        person->gold = 10;
        result->persons.push_back(person);
        result->leftFights += 1;
    }
    window->initHeroList({result}, true);
    waitForInterface();
    const Ref<MercEndHeroItem> item = window->items()[0];
    for (int unfolding = 0; unfolding < 3; ++unfolding) {
        item->openContext();
        EXPECT_TRUE(item->isUnfolded());
        EXPECT_FLOAT_EQ(item->minHeight(), 780);
        EXPECT_EQ(item->holderCount(), 3);
        EXPECT_EQ(item->getComponentsInChildren<ProfileView>().count(), 3) << "unfolding " << unfolding;
        item->openContext();
        EXPECT_FLOAT_EQ(item->minHeight(), 180);
    }
}

} // namespace
} // namespace tw
