#include "base/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/mercenary/MarketRecords.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerWealth.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/core/IGUILoader.h"
#include "game/heroes/development/mercenary/MercenaryPresenter.h"
#include "game/heroes/development/mercenary/views/MarketHeroCard.h"
#include "game/heroes/development/mercenary/views/MarketItem.h"
#include "game/heroes/development/mercenary/views/MarketListWindow.h"
#include "game/heroes/development/mercenary/views/MarketWindow.h"
#include "game/heroes/development/mercenary/views/MercEndHeroWindow.h"
#include "game/heroes/development/mercenary/views/MercPrepareWindow.h"
#include "game/heroes/development/mercenary/views/MercRentHeroWindow.h"
#include "game/heroes/development/mercenary/views/MercRewardWindow.h"
#include "game/heroes/development/mercenary/views/MercSelectHireMessage.h"
#include "game/heroes/development/mercenary/views/RentHeroItem.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitContextMenu.h"
#include "game/heroes/roster/cards/PrepareCard.h"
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

    Ref<MarketWindow> openMarket() {
        IoCHelper::instantiate<MercenaryPresenter>()->openMarketList();
        waitForInterface();
        tap("MarketItem_market_1/_action");
        waitForInterface();
        runSeconds(1);
        return topWindow<MarketWindow>();
    }
};

TEST_F(MercenaryWindows, ACounterIsRedOnlyWhileAtItsLimit) {
    IoCHelper::instantiate<MercenaryPresenter>()->openMarketList();
    waitForInterface();
    const Ref<MarketListWindow> window = topWindow<MarketListWindow>();
    const Ref<Text> counter = objectAt("_hireNum")->getComponent<Text>();
    const Color red{1, 0, 0, 1};
    const Color own = counter->color();
    window->setRentNum(2, 2);
    EXPECT_EQ(counter->text(), "2/2");
    EXPECT_EQ(counter->color(), red);
    window->setRentNum(1, 2);
    EXPECT_EQ(counter->text(), "1/2");
    EXPECT_EQ(counter->color(), own);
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
        {"Counters/RentCounter/_hireNumButton", "dialog/hover/mercenaries_limit_rent/name"},
        {"Counters/HireCounter/_renutNumButton", "dialog/hover/mercenaries_limit/name"},
    };
    for (const auto& counter : cases) {
        const std::string title = service<ILocalization>()->localizedOrKey(counter.title);
        tap(counter.button);
        runSeconds(0.5f);
        EXPECT_TRUE(showsText(title)) << counter.button;
    }
}

// A market's tile names the weights it takes: up to a bound, from one on, or between two; no line breaks inside them.
TEST_F(MercenaryWindows, AMarketTileNamesTheWeightsItTakes) {
    IoCHelper::instantiate<MercenaryPresenter>()->openMarketList();
    waitForInterface();
    const Ref<MarketItem> tile = objectAt("MarketItem_market_1")->getComponent<MarketItem>();
    const struct {
        int from;
        int to;
        const char* shown;
    } cases[] = {
        {-1, 2500, "Heroes weighing up to 2\u00A0500"},
        {1200, -1, "Heroes weighing 1\u00A0200+"},
        {1200, 2500, "Heroes weighing 1\u00A0200\u00A0-\u00A02\u00A0500"},
    };
    for (const auto& expected : cases) {
        const Ptr<MarketItemGO> market = make<MarketItemGO>(*tile->data());
        market->fromHeroCollection = expected.from;
        market->toHeroCollection = expected.to;
        tile->init(market);
        EXPECT_EQ(tile->object()->findDescendant("_description")->getComponent<Text>()->text(), expected.shown);
    }
}

/// It follows the event's end from the start, and lets go of it once none of its windows is open.
TEST_F(MercenaryWindows, TheRewardWindowOffersTheClaimUntilAListenedClaimIsTapped) {
    const Ref<MercRewardWindow> window = gui()->loadWindow<MercRewardWindow>();
    window->setClaimClicked(true); // before the window has started: starting forgets it
    window->show();
    waitForInterface();
    EXPECT_FALSE(window->claimClicked());
    EXPECT_TRUE(canTap("MercRewardWindow/_claimButton"));
    EXPECT_FALSE(canTap("MercRewardWindow/_continueButton"));

    tap("MercRewardWindow/_claimButton");
    runFrames(2);
    EXPECT_FALSE(window->claimClicked()) << "nobody listens to the claim yet";

    int claims = 0;
    window->onClaimClick += [&claims] { ++claims; };
    tap("MercRewardWindow/_claimButton");
    runFrames(2);
    EXPECT_EQ(claims, 1);
    EXPECT_TRUE(window->claimClicked());
    EXPECT_FALSE(canTap("MercRewardWindow/_claimButton"));
    // The continue stands where the claim stood: a quick tap more, meant for the claim, closes nothing.
    tap("MercRewardWindow/_continueButton");
    runFrames(2);
    EXPECT_EQ(topWindowName(), "MercRewardWindow");
    waitForInterface();
    tap("MercRewardWindow/_continueButton");
    waitForInterface();
    EXPECT_EQ(topWindowName(), "");
}

TEST_F(MercenaryWindows, APresenterLastsAsLongAsItsWindows) {
    Weak<MercenaryPresenter> presenter;
    {
        const auto opened = IoCHelper::instantiate<MercenaryPresenter>();
        presenter = opened;
        opened->openMarketList();
    }
    waitForInterface();
    tap("MarketItem_market_1/_action");
    waitForInterface();
    EXPECT_TRUE(presenter);
    pressBack();
    waitForInterface();
    EXPECT_TRUE(presenter) << "the list is still open";
    pressBack();
    waitForInterface();
    runFrames(2);
    EXPECT_FALSE(presenter);
}

TEST_F(MercenaryWindows, TheMarketSearchesWithWhatTheKeyboardFinishedOnly) {
    const Ref<MarketWindow> window = openMarket();
    using Fields = std::tuple<int, int, int>;
    type("_level", "7");
    pressEnter();
    runFrames(2);
    EXPECT_EQ(window->committedFields(), (Fields{7, 0, 0}));
    // Typed and left for another field: shown, but not searched with.
    type("_power", "300");
    tap("_cost");
    runFrames(2);
    EXPECT_EQ(textAt("_power"), "300");
    EXPECT_EQ(window->committedFields(), (Fields{7, 0, 0}));
    // Cancelled: the committed value shows again.
    type("_cost", "50");
    pressBack();
    runFrames(2);
    EXPECT_EQ(textAt("_cost"), "0");
    EXPECT_EQ(window->committedFields(), (Fields{7, 0, 0}));

    Ptr<MarketFilter> sent;
    window->OnRefresh += [&](const Ptr<MarketFilter>& filter) { sent = filter; };
    tap("_refresh");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->minLevel, 7);
    EXPECT_EQ(sent->minWeight, 0);
    EXPECT_EQ(sent->maxPrice, 0);
}

// A tap on a filter's flag marks it and puts it in the filter; a second tap takes it out again.
TEST_F(MercenaryWindows, TheMarketsFlagsChooseTheFactionsAndRaritiesThatTheRefreshAsksFor) {
    const Ref<MarketWindow> window = openMarket();
    Ptr<MarketFilter> sent;
    window->OnRefresh += [&](const Ptr<MarketFilter>& filter) { sent = filter; };
    const auto marked = [&](const std::string& flag) {
        return objectAt(flag)->findDescendant("selected")->activeSelf();
    };

    for (const char* flag : {"_factionGrid/skeleton", "_factionGrid/eng", "_rarityGrid/rare", "_factionGrid/eng"}) {
        tap(flag);
    }
    EXPECT_TRUE(marked("_factionGrid/skeleton"));
    EXPECT_FALSE(marked("_factionGrid/eng"));
    EXPECT_TRUE(marked("_rarityGrid/rare"));
    EXPECT_FALSE(marked("_rarityGrid/common"));
    saveShot("MarketFlags");

    tap("_refresh");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->factions, List<std::string>{"skeleton"});
    EXPECT_EQ(sent->rarity, List<std::string>{"rare"});
}

// Each flag's whole cell is its target, at least 130 units each way, clear of the others and inside the filter column
// on either shape; a tap in the gap beside the drawn flag still chooses it.
TEST_F(MercenaryWindows, EveryMarketFlagIsAFingersTargetInsideTheColumn) {
    openMarket();
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1560, 720}}) {
        SCOPED_TRACE(width);
        resizeScreen(width, height);
        runFrames(2);
        const Rect column = objectAt("Filters")->getComponent<RectTransform>()->screenRect();
        List<Rect> targets;
        for (const char* grid : {"_factionGrid", "_rarityGrid"}) {
            for (const Ref<SceneObject>& flag : objectAt(grid)->children()) {
                if (!flag->activeSelf()) {
                    continue;
                }
                SCOPED_TRACE(flag->name());
                const Ref<RectTransform> cell = flag->getComponent<RectTransform>();
                EXPECT_GE(cell->rect().width, 130);
                EXPECT_GE(cell->rect().height, 130);
                const Rect target = cell->screenRect();
                EXPECT_EQ(column.intersection(target), target) << "inside the column";
                EXPECT_FALSE(targets.any([&](const Rect& other) { return other.overlaps(target); }));
                targets.push_back(target);
            }
        }
        EXPECT_EQ(targets.size(), 13u) << "seven factions and six rarities";
        EXPECT_THAT(overflowingLabels(), testing::IsEmpty());
    }

    const Rect cell = objectAt("_rarityGrid/rare")->getComponent<RectTransform>()->screenRect();
    const Rect drawn = objectAt("_rarityGrid/rare/back")->getComponent<RectTransform>()->screenRect();
    const Vec2 beside{cell.xMin() + 2, cell.center().y};
    ASSERT_FALSE(drawn.contains(beside));
    tapAt(beside);
    EXPECT_TRUE(objectAt("_rarityGrid/rare/selected")->activeSelf());
    saveShot("MarketFlagsChosen");
}

TEST_F(MercenaryWindows, TheMarketListHoldsStillUnderTheHerosMenuUntilFiveFramesAfterItHid) {
    const Ref<MarketWindow> window = openMarket();
    // Every faction and rarity that has a flag picture is offered, the random faction too.
    EXPECT_TRUE(objectAt("_factionGrid/random"));
    EXPECT_TRUE(objectAt("_rarityGrid/common"));

    tap("_mainBtn");
    const Ref<SceneObject> sortList = objectAt("_filterItems");
    // A tap on the column's empty foot, below its controls.
    const Rect column = objectAt("Filters")->getComponent<RectTransform>()->screenRect();
    tapAt({column.center().x, column.yMin() + 8});
    EXPECT_FALSE(sortList->activeSelf());

    const Ref<CarouselScroller> scroller = objectAt("Offers")->getComponent<CarouselScroller>();
    ASSERT_FALSE(window->cards().empty());
    tap(window->cards()[0]->portrait()->object());
    runSeconds(0.5f);
    const Ref<HeroPortraitContextMenu> menu = window->getComponentInChildren<HeroPortraitContextMenu>();
    ASSERT_TRUE(menu->isActive());
    EXPECT_TRUE(scroller->Locked);
    EXPECT_EQ(scroller->Movement, ScrollMovement::Clamped);
    menu->hide();
    runFrames(MarketWindow::FramesBeforeRelease - 1);
    EXPECT_TRUE(scroller->Locked);
    runFrames(2);
    EXPECT_FALSE(scroller->Locked);
    EXPECT_EQ(scroller->Movement, ScrollMovement::Elastic);
}

TEST_F(MercenaryWindows, TheRentedListTakesTheButtonsRoomOnceNoMoreHeroCanGo) {
    const Ref<MercRentHeroWindow> window = gui()->loadWindow<MercRentHeroWindow>();
    window->show();
    const auto rented = make<RentHeroGO>();
    rented->hero = service<IPlayerState>()->state()->heroes->by_id.at("bram");
    rented->minPrice = 4;
    rented->maxPrice = 13;
    rented->currentPrice = 8;
    window->writeRentHeroList({rented});
    waitForInterface();
    ASSERT_EQ(window->items().count(), 1);
    EXPECT_EQ(window->items()[0]->data(), rented);
    const Ref<SceneObject> send = objectAt("_sendToMarket");
    const float before = RectTransform::of(objectAt("Rented"))->size().y;
    window->setDiffLimit(1);
    EXPECT_TRUE(send->activeSelf());
    EXPECT_FLOAT_EQ(RectTransform::of(objectAt("Rented"))->size().y, before);
    window->setDiffLimit(0);
    EXPECT_FALSE(send->activeSelf());
    EXPECT_FLOAT_EQ(RectTransform::of(objectAt("Rented"))->size().y, MercRentHeroWindow::FullListHeight);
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

// The choice of battles stays between one and those the offer has left, and a choice the player cannot afford hides
// the panel behind the shortage warning until the warning is answered, with the choice kept.
TEST_F(MercenaryWindows, TheHireChoiceStaysWithinTheOffersBattlesAndSurvivesAShortage) {
    const auto panel = service<IGUILoader>()->loadWidget<MercSelectHireMessage>();
    const auto pressIn = [&](std::string_view child) {
        tap(panel->object()->findDescendant(child));
        waitForInterface();
    };
    const auto marks = [&] {
        const Ref<SceneObject> steps = panel->object()->findDescendant("Steps");
        List<Color> colours;
        for (const Ref<SceneObject>& step : steps->children()) {
            if (step->activeSelf()) {
                colours.push_back(step->getComponent<Image>()->color());
            }
        }
        return colours;
    };
    const int premium = service<IPlayerState>()->state()->wealth->premium;
    panel->init(40, 5, 3);
    for (int press = 0; press < 4; ++press) {
        pressIn("_right");
    }
    EXPECT_EQ(panel->chosenBattles(), 3);
    EXPECT_EQ(panel->getComponentInChildren<PayElement>()->required()->premium, 120);
    const List<Color> chosenThree = marks();
    ASSERT_EQ(chosenThree.count(), 5);
    EXPECT_EQ(chosenThree[2], chosenThree[0]) << "three chosen";
    EXPECT_NE(chosenThree[3], chosenThree[2]);
    EXPECT_EQ(chosenThree[4], chosenThree[3]) << "two the offer does not have";
    for (int press = 0; press < 4; ++press) {
        pressIn("_left");
    }
    EXPECT_EQ(panel->chosenBattles(), 1);
    const List<Color> chosenOne = marks();
    EXPECT_NE(chosenOne[1], chosenOne[0]) << "available, no longer chosen";
    EXPECT_EQ(chosenOne[2], chosenOne[1]);
    EXPECT_NE(chosenOne[3], chosenOne[2]);

    // Two battles at the whole purse each are more than the player has.
    panel->init(premium, 5, 3);
    pressIn("_right");
    tap(panel->getComponentInChildren<PayElement>()->object());
    waitForInterface();
    EXPECT_FALSE(panel->object()->activeSelf());
    ASSERT_EQ(topWindowName(), "SimpleWarningWindow");
    pressBack();
    waitForInterface();
    EXPECT_TRUE(panel->object()->activeSelf());
    EXPECT_EQ(panel->chosenBattles(), 2);
}

// A hero on the market takes a new price only when it is a whole number in its range and differs from the one it has.
TEST_F(MercenaryWindows, ARentedHerosPriceIsSentOnlyWhenValidAndNew) {
    const auto item = service<IGUILoader>()->loadWidget<RentHeroItem>();
    const auto data = make<RentHeroGO>();
    data->minPrice = 25;
    data->maxPrice = 75;
    data->currentPrice = 50;
    data->hero = service<IPlayerState>()->state()->heroes->by_id.begin()->second;
    List<int> sent;
    item->SetEnvironment([&](const std::string& hero, int price) {
        EXPECT_EQ(hero, data->hero->id);
        sent.push_back(price);
    });
    item->Init(data);
    const Ref<SceneObject> mark = item->object()->findDescendant("_priceNotValid");
    const struct {
        const char* typed;
        bool marked;
    } cases[] = {{"10", true}, {"80", true}, {"abc", true}, {"50", false}, {"60", false}};
    for (const auto& [typed, marked] : cases) {
        item->object()->findDescendant("_priceInput")->getComponent<InputField>()->setTextWithoutNotify(typed);
        item->commitPrice();
        EXPECT_EQ(mark->activeSelf(), marked) << typed;
    }
    EXPECT_THAT(sent, testing::ElementsAre(60));
}

TEST_F(MercenaryWindows, AStaminaWarningTakesAwayTheFormerHerosPriceSide) {
    const Ref<MercPrepareWindow> window = openPrepare();
    tap(SceneObject::findActive("Candidates")->getComponentInChildren<HeroPortrait>()->object());
    waitForInterface();
    window->setRequerement(window->chosenHero()->id, RentPrice{.fairPrice = 8, .rentMin = 4, .rentMax = 13});
    const Ref<SceneObject> priceSide = objectAt("_rightRow");
    const Ref<InputField> price = objectAt("_priceInput")->getComponent<InputField>();
    ASSERT_EQ(price->text(), "8");

    window->showStaminaWarning(nullptr);
    waitForInterface();
    EXPECT_FALSE(window->chosenHero());
    EXPECT_FALSE(priceSide->activeSelf());
    EXPECT_EQ(price->text(), "");
    EXPECT_FALSE(window->sendUnlocked());
}

TEST_F(MercenaryWindows, NewCandidateRecordsReachTheCardsOnceTheWindowShowsAndNoneStaysChosen) {
    const Ref<MercPrepareWindow> window = openPrepare();
    ASSERT_FALSE(window->cards().empty());
    const Ref<PrepareCard> card = window->cards()[0];
    tap(card->heroPortrait()->object());
    waitForInterface();
    ASSERT_TRUE(card->isSelected);

    List<Ptr<PlayerHero>> heroes = window->availableHeroes;
    const Ptr<PlayerHero> renewed = PlayerHeroExtension::copy(card->Data());
    heroes = heroes.map([&](const Ptr<PlayerHero>& hero) { return hero->id == renewed->id ? renewed : hero; });
    window->setModels(heroes);
    window->refreshCardsLater();
    EXPECT_NE(card->Data(), renewed);
    runFrames(2);
    EXPECT_EQ(card->Data(), renewed);
    for (const Ref<PrepareCard>& each : window->cards()) {
        EXPECT_FALSE(each && each->isSelected);
    }
}

// The continue comes where the claim stood: a quick tap more, meant for the claim, closes nothing; a settled one does.
TEST_F(MercenaryWindows, TheHirersPayWindowLetsATapMeantForItsClaimGo) {
    const Ref<MercEndHeroWindow> window = gui()->loadWindow<MercEndHeroWindow>();
    window->show();
    window->initHeroList({}, true);
    int claims = 0;
    window->onClaimClick += [&claims] { ++claims; };
    waitForInterface();
    tap("MercEndHeroWindow/_claimButton");
    runFrames(2);
    tap("MercEndHeroWindow/_continueButton");
    runFrames(2);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(topWindowName(), "MercEndHeroWindow");
    waitForInterface();
    tap("MercEndHeroWindow/_continueButton");
    waitForInterface();
    EXPECT_EQ(topWindowName(), "");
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
