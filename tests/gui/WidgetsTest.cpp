/*
 * Puts single widgets of the interface into a scripted game and compares the texts, colours, sizes
 * and object names they end up with against expected ones. A test usually places a template as
 * "Subject" in the windows container, acts on it by direct calls, taps or server pushes, runs some
 * frames and then reads the result back from the object tree. The frames matter, since windows,
 * timers, animations and pushed wealth reach the labels while time runs. Locale, window stack,
 * current tooltip and server clock are shared through services and statics, so a test that
 * switches the locale sets it back to English. Where a step must report an error, expectError
 * follows it with a part of the message.
 */
#include <functional>

#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/device/Screen.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/chat/taunts/TauntBubble.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/users/UsersLibrary.h"
#include "game/events/pair/views/EventCardProbability.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/images/AvatarView.h"
#include "game/gui/controls/locks/Disabler.h"
#include "game/gui/controls/locks/Grayscaler.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/controls/locks/NameChanger.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/controls/players/ProfileViewVIPStatus.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/prices/PriceElement.h"
#include "game/gui/controls/progress/ProgressPanelEncounter.h"
#include "game/gui/controls/progress/ProgressPanelSimple.h"
#include "game/gui/controls/progress/RatingChange.h"
#include "game/gui/controls/rewards/CardBonuses.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/text/CustomKeyboard.h"
#include "game/gui/controls/text/PregenerateTextStyle.h"
#include "game/gui/controls/timers/TimerHint.h"
#include "game/gui/controls/timers/TimerRound.h"
#include "game/gui/controls/topbar/FreeBoosterIcon.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/server/IServerTime.h"
#include "game/store/vip/VIPStatusRewardsView.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

using Warning = SimpleWarningWindow::ResourceType;
using Texts = List<std::string>;

// Sets the two currencies and leaves the other fields as make gave them; tests that need
// experience, points or items add them to the returned object. An amount of zero gives no label:
// goods(100, 0) shows no premium in a reward panel.
Ptr<RecompenseHelper> goods(int gold, int premium) {
    const auto amounts = make<RecompenseHelper>();
    amounts->gold = gold;
    amounts->premium = premium;
    return amounts;
}

/// Of the visible labels, in order.
Texts textsOf(ObjectArg root) {
    // An active label with an empty text still counts, so a price button without a price gives one
    // empty string, while an element whose labels are hidden gives an empty list. Expectations
    // below tell the two apart.
    return root->getComponentsInChildren<Text>().map([](const Ref<Text>& label) { return label->text(); });
}

// Starts the game with 200 gold and 3 premium. The prices in the tests are picked around these
// amounts, so changing them here shifts what counts as affordable there.
class Widgets : public ScriptedScreenTest {
protected:
    Widgets() { startGame("{'wealth': {'gold': 200, 'premium': 3}}"); }

    /// In the middle of the screen.
    template <class T>
    Ref<T> place(const std::string& templateName, const std::string& moreKeys = "active: true") {
        // The keys are spliced into the mapping as text, so they have to be a comma-separated run
        // of valid keys. Giving them replaces the default, "active: true" included. The fixed name
        // is what paths such as "Subject/_fill" find, so two placed widgets share it until one is
        // renamed or destroyed.
        const std::string yaml = "{extends: " + templateName + ", name: Subject, " + moreKeys + "}";
        // The component is looked up on the spawned root itself, so T must sit on the template's
        // top object and not on a child.
        return spawn(yaml, GUICanvasGlobalContainer::windowsContainer())->getComponent<T>();
    }
};

// One button goes through four prices it cannot pay, each closed with the back key, and then
// becomes payable through a change of wealth alone, with no new call to setRequired.
TEST_F(Widgets, APayButtonChecksThePriceAndNamesWhatIsLacking) {
    const auto button = place<PayElement>("GUI/ButtonPrice");
    int paid = 0;
    button->onClickedCheckSuccess = [&] { ++paid; };

    // Against 200 gold and 3 premium, 201 gold is one short and 4 premium is one short. The last
    // two prices ask for both currencies: 300 and 5 lacks both and is answered with
    // NoCurrencyPremium, while 300 and 3 lacks gold alone and is answered with NoCurrencyGold.
    const std::pair<Ptr<RecompenseHelper>, Warning> shortages[] = {{goods(201, 0), Warning::NoGold},
                                                                   {goods(0, 4), Warning::NoPremium},
                                                                   {goods(300, 5), Warning::NoCurrencyPremium},
                                                                   {goods(300, 3), Warning::NoCurrencyGold}};
    for (const auto& [price, warning] : shortages) {
        button->setRequired(price);
        // The button carries its state in its object's name, so tapping by this name also requires
        // that the new price was marked as too high.
        tap("Subject_unaffordable");
        waitForInterface();
        EXPECT_EQ(topWindow<SimpleWarningWindow>()->ErrorType, warning);
        // The warning has to be gone before the next round, or topWindow could still find the old
        // one and the next tap would be covered.
        pressBack();
        waitForInterface();
    }
    EXPECT_EQ(paid, 0);

    // The '=' key sets the amount instead of adding to it. The price left from the last round is
    // 300 gold and 3 premium, so the player now has exactly enough, and an exact match counts as
    // affordable.
    server().push("income", "{'=wealth.gold': 300}");
    tap("Subject_affordable");
    EXPECT_EQ(paid, 1);
}

// Prices are set while the object is inactive, and show must bring them up. The second element
// goes on to a refused mix of money and goods and is then emptied by reInit.
TEST_F(Widgets, APriceGivenWhileHiddenShowsAndARecycledElementKeepsNothing) {
    const auto button = place<PayElement>("GUI/ButtonPrice", "active: false");
    button->setRequired(goods(1500, 2));
    button->show();
    EXPECT_EQ(textsOf(button), (Texts{"", "1 500", "2"}));

    const auto sale = place<PayElement>("GUI/ButtonPrice", "active: false");
    // The first argument is the price to pay and the second the old one. The labels come in the
    // other order, old before new, hence "$2" ahead of "$1" below.
    sale->setDiscountPrice("$1", "$2");
    sale->show();
    EXPECT_EQ(textsOf(sale), (Texts{"", "$2", "$1"}));
    // An element that already holds a real-money price refuses one in goods and reports it. It
    // takes reInit to clear the money price.
    sale->setRequired(goods(1, 0));
    expectError("real money already required");

    sale->reInit();
    EXPECT_EQ(textsOf(sale), Texts{""});
    // The crossing line is an object of its own beside the labels, so empty texts alone would not
    // prove that it went away.
    EXPECT_FALSE(sale->object()->findDescendant("Column")->findDescendant("Strike")->activeSelf());
}

// A change of wealth makes the element work out again whether the player can pay. The old price
// must stay out of that and keep the disabled colour both when the sale price becomes too high and
// when it becomes payable.
TEST_F(Widgets, ACrossedOutPriceKeepsItsGreyWhenTheWealthChanges) {
    const Color grey = GUIConstant::settings()->primaryColors.disable;
    const auto sale = place<PayElement>("GUI/ButtonPrice");
    // The old price in one currency is crossed in the single amount, in two in its rows.
    const std::pair<Ptr<RecompenseHelper>, const char*> before[] = {{goods(300, 0), "PriceText"},
                                                                    {goods(300, 50), "Rows"}};
    for (const auto& [price, part] : before) {
        SCOPED_TRACE(part);
        // The same element serves both rounds, so the old price of the first has to be cleared
        // before the second is set.
        sale->reInit();
        sale->setDiscountPrice(goods(250, 0), price);
        const auto allGrey = [&] {
            const List<Ref<Text>> amounts = sale->object()->findDescendant(part)->getComponentsInChildren<Text>();
            // The check for an empty list is needed because all() over no labels would be true,
            // and a missing price would pass as grey.
            return !amounts.empty() && amounts.all([&](const Ref<Text>& amount) { return amount->color() == grey; });
        };
        EXPECT_TRUE(allGrey());
        // The sale costs 250 gold: 100 is too little and 1000 is enough. The crossed price plays
        // no part in this, since its 50 premium in the second round is far above the player's 3
        // and the sale still becomes payable.
        server().push("income", "{'=wealth.gold': 100}");
        runFrames(5);
        EXPECT_FALSE(sale->playerCanPay);
        EXPECT_TRUE(allGrey());
        server().push("income", "{'=wealth.gold': 1000}");
        runFrames(5);
        EXPECT_TRUE(sale->playerCanPay);
        EXPECT_TRUE(allGrey());
    }
}

TEST_F(Widgets, ARecycledElementDropsItsRealMoneyLabel) {
    // A bare object with just the component and one label takes the place of the full button
    // template, so the money label is the sole text there is to read.
    const auto price = spawn("{components: {PriceElement: {}}, children: [{name: _onlyTextPrice, use: Kit/BodyText}]}",
                             GUICanvasGlobalContainer::windowsContainer())
                           ->getComponent<PriceElement>();
    price->setRequiredMoney("$3");
    EXPECT_EQ(textsOf(price), Texts{"$3"});
    price->reInit();
    // The list is empty, not a list with one empty string: reInit hides the label as well as
    // taking its price away.
    EXPECT_EQ(textsOf(price), Texts{});
}

// Two boxes are answered in turn, the first by the back key and the second by its button, and both
// write into one list, so a double or early answer would show up as an extra entry.
TEST_F(Widgets, AMessageBoxWaitsBeforeItAnswersAndTheBackKeyCancelsOnce) {
    Texts answers;
    const auto ask = [&] {
        return MessageBoxWindow::showMessage(
            "user_is_banned", [&] { answers.push_back("ok"); }, [&] { answers.push_back("cancel"); });
    };
    // Called in the same moment the box opens, this must do nothing. The text check after the wait
    // shows the box still open, and "ok" is absent before "cancel" in the list.
    ask()->okHandle();
    waitForInterface();
    EXPECT_TRUE(showsText("has been banned"));
    pressBack();
    waitForInterface();
    ask();
    waitForInterface();
    tap("MessageBoxWindow/okButton");
    waitForInterface();
    EXPECT_EQ(answers, (Texts{"cancel", "ok"}));
    EXPECT_EQ(topWindowName(), "");

    // A box with one answer is no dead end for the back key: it takes that answer.
    MessageBoxWindow::showMessage("user_is_banned", [&] { answers.push_back("only"); });
    waitForInterface();
    pressBack();
    waitForInterface();
    EXPECT_EQ(answers.back(), "only");
    EXPECT_EQ(topWindowName(), "");
}

// Runs through the ways of building a box: several paragraphs, a parameter object, an optional
// cancel button, a box that survives its ok button and one whose ok button is locked.
TEST_F(Widgets, AMessageBoxJoinsItsParagraphsAndStaysWhereOkMustNotCloseIt) {
    const std::string gold = "Pays for training and equipping your heroes.";
    const std::string exp = "Raises your captain's level.";
    // Each entry is a text key. The box looks them up and joins them with a blank line between, as
    // the expected description shows.
    const auto box = MessageBoxWindow::showError(List<std::string>{"dialog/hover/gold/description", "user_is_banned"});
    EXPECT_EQ(box->descriptionLabel->text(), gold + "\n\nThis captain has been banned.");
    EXPECT_FALSE(box->cancelButton->object()->activeSelf());
    box->close(true, false);

    // With both the single key and the list filled in, the single one wins and the gold text from
    // the list does not appear.
    MessageBoxWindow::Params single;
    single.descriptionLocale = "dialog/hover/exp/description";
    single.descriptionLocales = {"dialog/hover/gold/description"};
    const auto alone = MessageBoxWindow::showWith(single);
    EXPECT_EQ(alone->descriptionLabel->text(), exp);
    alone->close(true, false);

    // Without a cancel action the last flag decides; with one the box always offers it.
    for (const bool withCancel : {false, true}) {
        const auto asked = MessageBoxWindow::showMessage("user_is_banned", "dialog/button/ok", {},
                                                         withCancel ? Action<>([] {}) : Action<>(), false);
        EXPECT_EQ(asked->cancelButton->object()->activeSelf(), withCancel);
        asked->close(true, false);
    }
    // Lets the closed boxes go before the next one opens, since the taps below find their button
    // by the path "MessageBoxWindow/okButton" and must reach the new box.
    runFrames(3);

    int answers = 0;
    // The last argument keeps the box open after ok. Two taps therefore give two answers, and the
    // box has to be closed from code before the next part.
    const auto kept = MessageBoxWindow::showError(
        "user_is_banned", "dialog/button/ok", [&] { ++answers; }, false);
    waitForInterface();
    tap("MessageBoxWindow/okButton");
    tap("MessageBoxWindow/okButton");
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(topWindowName(), "MessageBoxWindow");
    kept->close(true, false);
    runFrames(3);

    const auto locked = MessageBoxWindow::showMessage("user_is_banned", [&] { ++answers; });
    // A locked ok button swallows the tap: the counter stays at the 2 it had from the box before,
    // and the window stays on top.
    locked->setLockedOkBtn(true);
    waitForInterface();
    tap("MessageBoxWindow/okButton");
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(topWindowName(), "MessageBoxWindow");
}

// The tooltip has a canvas of its own, and its sorting order depends on where the target sits: 101
// for a button in an open dialog, 60 for a label outside one.
TEST_F(Widgets, ATooltipRisesAboveTheDialogThatHoldsIt) {
    const auto showAt = [&](ObjectArg target) {
        const Ref<Tooltip> tooltip = Tooltip::show({Tooltip::Type::reward_stat, "gold", target}, target);
        runFrames(3);
        return tooltip->getComponent<Canvas>()->sortingOrder();
    };
    const auto box = MessageBoxWindow::showMessage("user_is_banned");
    waitForInterface();
    EXPECT_EQ(showAt(box->okButton->object()), 101);
    box->close(true, false);
    // The dialog must be gone first, so that the second order is measured with no dialog open.
    runFrames(3);
    EXPECT_EQ(showAt(place<RectTransform>("Kit/BodyText")->object()), 60);
}

// Opens two warnings, closes the lower one and then asks whether the upper one is still known to
// be open.
TEST_F(Widgets, AClosedWarningGivesUpItsOwnPlaceOnTheStack) {
    const auto lower = SimpleWarningWindow::show(Warning::NoGold);
    // A kind that is already open is not opened again; the call returns an empty reference
    // instead.
    EXPECT_FALSE(SimpleWarningWindow::show(Warning::NoGold));
    ASSERT_TRUE(SimpleWarningWindow::show(Warning::NoVIP));
    waitForInterface();
    EXPECT_FALSE(canTap("TransitionPanel/shop"));
    lower->close();
    waitForInterface();
    // The lower warning was closed, not the top one. Had closing taken the top entry off the
    // stack, NoVIP would count as closed and this call would open it again.
    EXPECT_FALSE(SimpleWarningWindow::show(Warning::NoVIP));
}

TEST_F(Widgets, EveryKindOfWarningHasItsTexts) {
    MessageBoxWindow::Params parameters;
    // With no text key for the button given by the caller, a non-empty label has to come from the
    // kind itself.
    parameters.okButtonLocale.clear();
    parameters.pathinjections = {"Gull"};
    // Relies on the kinds being numbered without gaps from zero and on Custom being the last.
    // Custom itself is left out, and so would be a kind added after it.
    for (int kind = 0; kind < static_cast<int>(Warning::Custom); ++kind) {
        const auto window = SimpleWarningWindow::show(static_cast<Warning>(kind), parameters);
        EXPECT_FALSE(window->okButtonLabel->text().empty());
        window->close(true, false);
        runFrames(3);
    }
}

// The reward's fields are filled as gold, experience, clan points, yet the panel shows clan
// points, gold, experience: the order belongs to the panel, not to the caller.
TEST_F(Widgets, ARewardIsOrderedAndItsTooltipSplitsTheVipBonus) {
    const auto panel = place<RewardPanel>("GUI/Widgets/RewardPanel");
    const Ptr<RecompenseHelper> reward = goods(100, 0);
    reward->exp = 1500;
    reward->clan_points = 7;
    reward->vipInfo = make<RecompenseHelper::BonusInfo>();
    reward->vipInfo->vipCurrency.vipPaymentCoef = 0.25f;
    reward->vipInfo->vipCurrency.vipCollectionCoef = 0.125f;
    panel->setRewards(reward);
    // The two VIP shares add up to 0.375, which is 37.5 on top of 100 gold; the sum of 137.5 is
    // shown as 138. Experience and clan points stay as they were set.
    EXPECT_EQ(textsOf(panel), (Texts{"7", "138", "1 500"}));

    // The gold item, second in the shown order. A change of that order has to change this index
    // too.
    tap(panel->object()->child(1));
    runFrames(3);
    EXPECT_TRUE(showsText("Base: 100\nVIP bonus: +26"));
    // A tap on an empty spot closes the tooltip, and the static reference to the current one must
    // become empty with it.
    tapAt({5, 400});
    runFrames(3);
    EXPECT_FALSE(Tooltip::currentTooltip);
}

// One panel is filled again and again, with its settings changed between the calls, so each
// expectation also checks that nothing is left of the reward before.
TEST_F(Widgets, ARewardPanelOrdersLimitsAndWordsItsItems) {
    const auto panel = place<RewardPanel>("GUI/Widgets/RewardPanel");
    panel->setRewards(goods(50, 10));
    EXPECT_EQ(textsOf(panel), (Texts{"50", "10"}));
    // Takes effect with the next setRewards, which is why the same goods are given again.
    panel->setFirst(Recompense::premium);
    panel->setRewards(goods(50, 10));
    EXPECT_EQ(textsOf(panel), (Texts{"10", "50"}));

    panel->showZero = true;
    // A null reward is accepted. With showZero on it gives a single "0" rather than an empty
    // panel.
    panel->setRewards(nullptr);
    EXPECT_EQ(textsOf(panel), Texts{"0"});
    panel->showZero = false;

    // Avatars are shown as a word, singular or plural by their count, and the number itself does
    // not appear.
    const struct {
        int avatars;
        const char* shown;
    } perks[] = {{1, "Avatar"}, {2, "Avatars"}};
    for (const auto& [avatars, shown] : perks) {
        const auto reward = make<RecompenseHelper>();
        reward->avatar = avatars;
        panel->setRewards(reward);
        EXPECT_EQ(textsOf(panel), Texts{shown});
    }

    const Ptr<RecompenseHelper> many = goods(1, 2);
    many->exp = 3;
    many->vip_points = 4;
    many->tech_points = 5;
    // The reward has five kinds and the panel takes three of them. The check is on the number of
    // labels, not on which kinds were kept.
    panel->maxShowedCount = 3;
    panel->setRewards(many);
    EXPECT_EQ(textsOf(panel).count(), 3);
}

// Sends the badge through shown, hidden and shown again before tapping it, because the tooltip
// must survive the badge having been switched off.
TEST_F(Widgets, ACardBonusShowsItsPercentAndStillOpensItsTooltipAfterHiding) {
    const auto bonus = place<CardBonuses>("GUI/Widgets/CardBonuses");
    const Ref<SceneObject> badge = bonus->object()->findDescendant("_cardBonus");
    // The bonus is a share of one: 0.15 reads as "+15%". At zero the badge is hidden altogether
    // unless _showEmpty is set, in which case it reads "+0%".
    bonus->updateBonuses(0.15f);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(textsOf(badge), Texts{"+15%"});
    bonus->updateBonuses(0);
    EXPECT_FALSE(badge->activeSelf());
    bonus->updateBonuses(0.2f);
    EXPECT_EQ(textsOf(badge), Texts{"+20%"});
    runFrames(2);
    tap(badge);
    runFrames(3);
    EXPECT_TRUE(showsText("Card bonus"));
    // Three updates must still leave one tooltip after one tap; a click handler added anew by each
    // update could open several.
    EXPECT_EQ(bonus->getComponentsInChildren<Tooltip>().count(), 1);

    const auto always = place<CardBonuses>("GUI/Widgets/CardBonuses", "CardBonuses: {_showEmpty: true}");
    always->updateBonuses(0);
    EXPECT_EQ(textsOf(always->object()->findDescendant("_cardBonus")), Texts{"+0%"});
}

// What the interface writes as a percent takes the language's one form, the one that its texts write too.
TEST_F(Widgets, APercentThatTheInterfaceWritesTakesItsLanguagesForm) {
    // The three languages differ in the place of the sign, in the no-break space before it and in
    // the decimal mark. English writes "12.5%", Russian puts a comma and a space, Turkish puts the
    // sign first, after the plus where there is one.
    const struct {
        const char* locale;
        Texts badge;
        Texts vipRow;
        const char* cardChance;
    } cases[] = {
        {"en_US", {"+5%"}, {"Gold and diamonds +5%"}, "12.5%"},
        {"ru_RU", {"+5\u00A0%"}, {"Золото и алмазы +5\u00A0%"}, "12,5\u00A0%"},
        {"tr_TR", {"+%5"}, {"Altın ve elmas +%5"}, "%12,5"},
    };
    for (const auto& each : cases) {
        // Switched before the widgets are placed, so that they are built and filled in this
        // language.
        service<ILocalization>()->setLocale(each.locale, false, true);
        const auto bonus = place<CardBonuses>("GUI/Widgets/CardBonuses");
        bonus->updateBonuses(0.05f);
        EXPECT_EQ(textsOf(bonus->object()->findDescendant("_cardBonus")), each.badge) << each.locale;
        const auto rows = place<VIPStatusRewardsView>("GUI/Widgets/VIPBonusRows", "active: true, GUILocalized: {}");
        // Sets the currency bonus and leaves the other bonuses at their defaults, as just that row
        // is read.
        rows->UpdateBonus({.currency_bonus = 0.05f});
        EXPECT_EQ(textsOf(rows->object()->findDescendant("_currencyBonus")), each.vipRow) << each.locale;
        EXPECT_EQ(EventCardProbability::chanceText(0.125f), each.cardChance) << each.locale;
        // The first call takes a share and the second a percentage, so 0.45 and 45 mean the same.
        // A whole percentage must come out alike from both, with no decimals added.
        EXPECT_EQ(EventCardProbability::chanceText(0.45f), GUIUtils::formatPercent(45)) << each.locale;
    }
    // The locale belongs to the service, not to the widgets, and would stay Turkish for whatever
    // runs on it next.
    service<ILocalization>()->setLocale("en_US", false, true);
}

// Fills one panel twice, with item reuse switched on and room for two items, and looks for traces
// of the first reward on the items of the second.
TEST_F(Widgets, ReusedRewardItemsAreResetAndSparesDoNotFillThePanel) {
    const auto panel =
        place<RewardPanel>("GUI/Widgets/RewardPanel", "RewardPanel: {_optimize: true, maxShowedCount: 2}");
    const Ptr<RecompenseHelper> first = goods(1, 0);
    first->hero_exp = {{"bram", 30}};
    // The callback runs for both items and puts a tier label on them. The second call passes no
    // callback, so a tier text still there would come from an item that was not reset.
    panel->setRewards(first, [](const Ref<RewardItem>& item) { item->showTier(List<int>{2, 4, 5}); });
    EXPECT_EQ(textsOf(panel), (Texts{"II-IV", "1", "II-IV", "30"}));

    const Ptr<RecompenseHelper> second = goods(5, 6);
    // Gold and premium already take the two places, so the experience has to be cut.
    second->exp = 7;
    panel->setRewards(second);
    EXPECT_EQ(textsOf(panel), (Texts{"5", "6"}));
    // With true, inactive items are listed as well. Two in total means that the first reward's
    // items were used again and that no spare was added beside them.
    const List<Ref<RewardItem>> items = panel->getComponentsInChildren<RewardItem>(true);
    ASSERT_EQ(items.count(), 2);
    // The second item showed hero experience before. Its picture must be back at the size of a
    // plain currency item and carry no material.
    EXPECT_EQ(items[1]->imageRect()->size(), items[0]->imageRect()->size());
    EXPECT_FALSE(items[1]->image()->material());
}

TEST_F(Widgets, OnlyThePrimaryLookEnlargesTheBonusValue) {
    const auto item = place<RewardItem>("GUI/Widgets/RewardItems/RewardItemTile");
    const Ref<Text> bonus = item->object()->findDescendant("_textAdditional")->getComponent<Text>();
    // The looks are applied in turn to one item, with Secondary after Primary, so the last row
    // also proves that the enlarged size of 60 goes back to 38.
    const std::pair<RewardItem::Visual, float> looks[] = {
        {RewardItem::Visual::Normal, 38}, {RewardItem::Visual::Primary, 60}, {RewardItem::Visual::Secondary, 38}};
    for (const auto& [visual, size] : looks) {
        item->init({}, 0, visual, RewardItem::Background::None);
        EXPECT_EQ(bonus->fontSize(), size) << static_cast<int>(visual);
    }
}

TEST_F(Widgets, AValueGetsOneSign) {
    const auto item = place<RewardItem>("GUI/Widgets/RewardItems/RewardItem", "RewardItem: {_showPlusSign: true}");
    // Zero counts as a gain and gets a plus, while a negative value keeps its own minus and must
    // not become "+-5".
    for (const auto& [value, shown] : {std::pair{1500, "+1 500"}, {0, "+0"}, {-5, "-5"}}) {
        item->update(value, {}, 0);
        EXPECT_EQ(item->text(), shown);
    }
}

// Three rows share the inventory type and differ by id alone: a booster gets 1.6, gear 0.9 and a
// book 0.6. For gold and premium the type decides, with no id given, and the two kinds tied to a
// hero stay at 1.
TEST_F(Widgets, AnOffersRewardIconIsScaledByItsKindAndId) {
    const auto item = place<RewardItem>("GUI/Widgets/RewardItems/RewardItem");
    struct Case {
        Recompense type;
        std::string id;
        float scale;
    };
    for (const Case& row :
         {Case{Recompense::gold, "", 1.3f}, Case{Recompense::premium, "", 1.5f},
          Case{Recompense::inventory, "booster_01", 1.6f}, Case{Recompense::inventory, "gear_helm_3", 0.9f},
          Case{Recompense::gear_level, "bram", 1}, Case{Recompense::enhancement, "bram", 1},
          Case{Recompense::inventory, "book_small", 0.6f}}) {
        item->init({.itemId = row.id}, 0, RewardItem::Visual::Normal, RewardItem::Background::None);
        // The type is a field apart from what init is given, and it has to be in place before the
        // scale is chosen from it.
        item->type = row.type;
        GUIUtils::setParametersRewardItemsOffer(item, {.useImageScale = true, .bigPremPack = true});
        EXPECT_FLOAT_EQ(item->imageRect()->localScale().x, row.scale) << row.id << " " << enumName(row.type);
    }
}

TEST_F(Widgets, AFlyOutShowsOnlyGainsAndRemovesItself) {
    const Ref<RewardBlender> flyOut = RewardBlender::load();
    // The reward holds a loss of 50 gold and a gain of 10 premium, and just the gain gets a label.
    flyOut->showUI(flyOut->transform()->position(), goods(-50, 10));
    EXPECT_EQ(textsOf(flyOut), Texts{"10"});
    // The reference turns empty once the object is destroyed, so this waits for the fly-out to
    // remove itself and fails if it is still there when the limit runs out.
    runUntil([&] { return !flyOut; }, 3);
}

TEST_F(Widgets, AFlyOutOfNothingItShowsGoesAtOnceAndShowsItemsOnlyWhenAsked) {
    const auto battle = goods(0, 0);
    battle->battle_points = 5;
    const auto hero = goods(0, 0);
    hero->hero_exp = {{"bram", 30}};
    // Both rewards hold something, but of kinds that the fly-out does not show. It must not linger
    // empty on the screen, so it has to be gone after a single frame.
    for (const Ptr<RecompenseHelper>& reward : {battle, hero}) {
        const Ref<RewardBlender> flyOut = RewardBlender::load();
        flyOut->showUI(flyOut->transform()->position(), reward);
        runFrames(1);
        EXPECT_FALSE(flyOut);
    }
    // The same loot goes through both calls: showUI ignores items and leaves nothing to show,
    // showUIWithInventory puts them on labels.
    const auto loot = goods(0, 0);
    loot->inventory = {{"bag_sailor", 2}};
    const Ref<RewardBlender> plain = RewardBlender::load();
    plain->showUI(plain->transform()->position(), loot);
    runFrames(1);
    EXPECT_FALSE(plain);
    const Ref<RewardBlender> withItems = RewardBlender::load();
    withItems->showUIWithInventory(withItems->transform()->position(), loot);
    EXPECT_EQ(textsOf(withItems), (Texts{"I", "2"}));
}

TEST_F(Widgets, ACountdownCanStartTheNextOneFromItsCompletion) {
    const auto label = place<Text>("Kit/BodyText");
    const Ptr<IGUITimer> timers = service<IGUITimer>();
    const auto seconds = [](TimeSpan left) { return toString(left.wholeSeconds()); };
    // Sets a timer on the very label whose timer is just completing. Were the finished timer
    // removed by its label after the callback, the new one would go with it.
    const auto restart = [&] { timers->createUpdateTimer(GUITimerSettings::fromDuration(label, 100).apply(seconds)); };
    timers->createUpdateTimer(GUITimerSettings::fromDuration(label, 2).apply(seconds, restart));
    // Two seconds for the first countdown and about five for the second to fall from 100 to 95
    // make some seven seconds, well inside the limit.
    runUntil([&] { return label->text() == "95"; }, 12);
}

// A label has one timer at a time. The steps cover a timer that is replaced, one that ends, one
// that had ended before it was set, one without an end and one that is removed.
TEST_F(Widgets, ATextTimerCompletesOnceAfterItsStopAndNeverOnceReplacedOrRemoved) {
    const auto label = place<Text>("Kit/BodyText");
    const Ptr<IGUITimer> timers = service<IGUITimer>();
    const auto seconds = [](TimeSpan span) { return toString(span.wholeSeconds()); };
    int replacedDone = 0;
    int done = 0;
    timers->createUpdateTimer(GUITimerSettings::fromDuration(label, 1).apply(seconds, [&] { ++replacedDone; }));
    // Takes the place of the one-second timer on the same label. The four seconds run below
    // outlast both, yet only this one may complete.
    timers->createUpdateTimer(GUITimerSettings::fromDuration(label, 2).apply(seconds, [&] { ++done; }));
    // No frame has run yet: the first text is written while the timer is being created.
    EXPECT_EQ(label->text(), "2");
    runSeconds(4);
    EXPECT_EQ(replacedDone, 0);
    EXPECT_EQ(done, 1);

    // A stop in the past completes before the call returns, and writes nothing.
    label->setText("kept");
    const DateTime now = service<IServerTime>()->now();
    timers->createUpdateTimer(
        GUITimerSettings::fromStop(label, now.unixSeconds() - 10).apply(seconds, [&] { ++done; }));
    EXPECT_EQ(done, 2);
    EXPECT_EQ(label->text(), "kept");

    // A count-up without end goes on past any stop.
    timers->createUpdateTimer(GUITimerSettings::timeFromStartInfinite(label, now).apply(seconds, [&] { ++done; }));
    runSeconds(3);
    EXPECT_EQ(done, 2);
    EXPECT_NE(label->text(), "kept");

    timers->tryRemoveTimer(label);
    // The second removal finds no timer for the label and has to pass without effect.
    timers->tryRemoveTimer(label);
    label->setText("still");
    runSeconds(2);
    // The endless timer was still writing to the label before its removal, so an unchanged text
    // shows that it is really gone.
    EXPECT_EQ(label->text(), "still");
}

// The tooltip's text comes from the _tooltipState key. Afterwards the same ring is switched from a
// running time to a fixed one.
TEST_F(Widgets, ARoundTimerShowsItsShareAndAFixedTimeStays) {
    const auto timer =
        place<TimerRound>("GUI/Widgets/TimerRound", "TimerRound: {_tooltipState: free_currency_booster_timer}");
    // 15 of 60 seconds are left, so a quarter of the ring is filled.
    timer->showRemaining(15, 60);
    EXPECT_FLOAT_EQ(objectAt("Subject/_fill")->getComponent<Image>()->fillAmount(), 0.25f);
    runFrames(2);
    tap("Subject/_fill");
    runFrames(3);
    // The text stops after the first digit of the seconds because frames have passed since the
    // start; any value from 19 down to 10 fits.
    EXPECT_TRUE(showsText("The next one comes in 00:1"));

    // The running countdown must end here. The text is read once and compared with itself two
    // seconds later, by when a live timer would have changed it.
    timer->showDuration(7200);
    const std::string fixed = textAt("Subject/_text");
    runSeconds(2);
    EXPECT_EQ(textAt("Subject/_text"), fixed);
}

TEST_F(Widgets, ARoundTimersRingFollowsItsClampedShare) {
    const std::int64_t now = service<IServerTime>()->nowTimestamp();
    // 15 of 60 fills 0.25, or 0.75 when reverted. 90 of 60 is held at 1, and a total of zero gives
    // a full ring. An end one day and one second away counts as two begun days, hence 2/7. An end
    // 30 seconds away out of 120 gives 0.25.
    const struct {
        const char* fields;
        std::function<void(TimerRound&)> start;
        float fill;
    } cases[] = {
        {"{}", [](TimerRound& ring) { ring.showRemaining(15, 60); }, 0.25f},
        {"{_timerRevert: true}", [](TimerRound& ring) { ring.showRemaining(15, 60); }, 0.75f},
        {"{}", [](TimerRound& ring) { ring.showRemaining(90, 60); }, 1.0f},
        {"{}", [](TimerRound& ring) { ring.showRemaining(15, 0); }, 1.0f},
        {"{}", [now](TimerRound& ring) { ring.showEndingDays(now + 86400 + 1, 7); }, 2.0f / 7},
        {"{}", [now](TimerRound& ring) { ring.showEnding(now + 30, 120); }, 0.25f},
    };
    for (const auto& [fields, start, fill] : cases) {
        SCOPED_TRACE(fill);
        const auto ring = place<TimerRound>("GUI/Widgets/TimerRound", std::string("TimerRound: ") + fields);
        start(*ring);
        // The clock has moved on a little since `now`.
        EXPECT_NEAR(objectAt("Subject/_fill")->getComponent<Image>()->fillAmount(), fill, 0.01f);
        // The next ring gets the same name, and objectAt must not find this one in its place.
        ring->object()->destroyNow();
        runFrames(2);
    }
}

// A build's ring reads the time it was started for until a whole minute of it has gone.
TEST_F(Widgets, ATwoUnitRoundCountdownCountsTheMinuteItIsIn) {
    // Minutes are rounded up. Of 1800 seconds, 1799 are left after one second, still "30m", and
    // 1739 after 61, which is 28 minutes 59 seconds and reads "29m". Of 3725, 3724 are left, 1
    // hour 2 minutes 4 seconds, read as 1h 3m, and then 3664, read as 1h 2m.
    const struct {
        std::int64_t seconds;
        const char* afterASecond;
        const char* afterAMinute;
    } cases[] = {
        {1800, "30m", "29m"},
        {7200, "2h", "1h\n59m"},
        {3725, "1h\n3m", "1h\n2m"},
    };
    for (const auto& [seconds, afterASecond, afterAMinute] : cases) {
        SCOPED_TRACE(seconds);
        const auto ring = place<TimerRound>("GUI/Widgets/TimerRound", "TimerRound: {_twoUnits: true}");
        ring->showRemaining(seconds, seconds);
        runSeconds(1);
        EXPECT_EQ(textAt("Subject/_text"), afterASecond);
        runSeconds(60);
        EXPECT_EQ(textAt("Subject/_text"), afterAMinute);
        ring->object()->destroyNow();
        runFrames(2);
    }
}

// Moves the server's clock past the end in one jump instead of letting the countdown reach it, so
// the remaining time goes from days straight to below zero.
TEST_F(Widgets, ARoundTimerWhoseEndTheServerClockJumpsPastShowsItsEnd) {
    constexpr std::int64_t kDay = 24 * 3600;
    const auto ring = place<TimerRound>("GUI/Widgets/TimerRound");
    // An hour short of three days still reads "3d": begun days count in full.
    ring->showRemaining(3 * kDay - 3600, 7 * kDay);
    EXPECT_EQ(textAt("Subject/_text"), "3d");
    const Ptr<IServerTime> serverTime = service<IServerTime>();
    // The jump is three days and a minute, which lands an hour and a minute past the end. Text and
    // ring must stop at zero rather than show a negative rest.
    serverTime->updateKnownServerTime(serverTime->nowTimestamp() + 3 * kDay + 60);
    runSeconds(2);
    EXPECT_EQ(textAt("Subject/_text"), "00s");
    EXPECT_FLOAT_EQ(objectAt("Subject/_fill")->getComponent<Image>()->fillAmount(), 0);
}

// Covers both how a hint at the top takes taps and when another hint may be shown while it is up.
TEST_F(Widgets, ATopHintIgnoresTapsAndAHiddenOneBlocksNothing) {
    const auto hint = place<TimerHint>("GUI/Widgets/TimerHint");
    hint->show(TimerHint::Position::Top, 100, TimerHint::Reconnect);
    runFrames(2);
    tap("Subject");
    EXPECT_TRUE(hint->isShowed());
    // The hint on screen stands at 100, so one of another kind at 300 has to wait. One of the same
    // kind may be shown even though it is later.
    EXPECT_FALSE(TimerHint::canBeShown(300, "Tournament"));
    EXPECT_TRUE(TimerHint::canBeShown(300, TimerHint::Reconnect));
    hint->hide();
    EXPECT_TRUE(TimerHint::canBeShown(300, "Tournament"));
}

TEST_F(Widgets, ABossProgressGrowsInWithinItsBoundsOrSaysItIsReady) {
    const auto panel = place<ProgressPanelSimple>("GUI/Panels/ProgressPanelSimple");
    const auto count = objectAt("Subject/_buildingProgress/_label")->getComponent<Text>();
    // 90 and 20 pass the goal of 100, so the panel shows no count but the ready text, in the
    // action colour. The next call on the same panel has to bring the normal colour back.
    panel->setBossProgress(90, 20, 100);
    runSeconds(1);
    EXPECT_EQ(count->text(), "Ready to claim!");
    EXPECT_EQ(panel->getComponent<Image>()->color(), GUIConstant::ColorAction());

    // Seven points would take half a second at the counting speed; the least time is two.
    panel->setBossProgress(0, 7, 1000);
    EXPECT_EQ(panel->getComponent<Image>()->color(), GUIConstant::ColorInfo());
    // Longer than the half second that the speed alone would give, so an unfinished count here
    // proves the lower limit. With the next wait 2.2 seconds have passed, just over the limit of
    // two.
    runSeconds(0.6f);
    EXPECT_NE(count->text(), "7 / 1000");
    runSeconds(1.6f);
    EXPECT_EQ(count->text(), "7 / 1000");
    // Seventy would take five; the most is three and a half.
    panel->setBossProgress(0, 70, 1000);
    // Just past the upper limit of 3.5 seconds and well short of the five that seventy points
    // would take at the counting speed.
    runSeconds(3.7f);
    EXPECT_EQ(count->text(), "70 / 1000");
}

TEST_F(Widgets, AnEncounterAtItsLastLevelStopsFlashingWithTheBoatAtTheEnd) {
    const auto panel = place<ProgressPanelEncounter>("GUI/Panels/ProgressPanelEncounter");
    const auto flashing = objectAt("Subject/Bar/Track/_flashingProgressSlider");
    const auto sphere = objectAt("Subject/Bar/Lane/ProgressTravel/Sphere");
    const struct {
        int level;
        float travelled;
        bool flashes;
    } cases[] = {{2, 0.4f, true}, {5, 1, false}};
    for (const auto& [level, travelled, flashes] : cases) {
        panel->show(5, level);
        // The boat's place is the reached share of the levels: 2 of 5 gives 0.4, and 5 of 5 puts
        // it at the end.
        EXPECT_FLOAT_EQ(panel->getComponent<Slider>()->value(), travelled);
        EXPECT_EQ(flashing->activeSelf(), flashes);
        EXPECT_EQ(sphere->activeSelf(), flashes);
        if (flashes) {
            // The flashing part reaches as far as the next level, so at level 2 it fills 3 of 5.
            // At the last level there is no next one, and the part is hidden.
            EXPECT_FLOAT_EQ(flashing->getComponent<Image>()->fillAmount(), (level + 1) / 5.0f);
        }
    }
}

// A fall of five counts down from the old rating, the rest still to come beside it, and ends on the new one.
TEST_F(Widgets, ARatingChangeCountsInTheFallItShows) {
    const auto change = place<widgets::RatingChange>("GUI/Widgets/RatingChange");
    const Ref<SceneObject> rating = objectAt("Subject/currentRatingText");
    const Ref<SceneObject> rest = objectAt("Subject/ratingChangeText");
    // Reads rating and remainder together, with a word of its own for a hidden remainder, so that
    // it cannot be mistaken for an empty text.
    const auto shown = [&] {
        return Texts{rating->getComponent<Text>()->text(),
                     rest->activeSelf() ? rest->getComponent<Text>()->text() : std::string("hidden")};
    };
    change->init(1000, 995);
    // Both figures are there before any frame has run: the old rating and the whole fall still to
    // come.
    EXPECT_EQ(shown(), (Texts{"1 000", "-5"}));
    EXPECT_FALSE(change->getComponent<Animator>()->getBool("IsPositive"));

    // The animation counts the change in from its first second to its second. Frames of virtual time add up to a
    // hair under one half by then, where truncating and rounding read alike, so the count is held where they differ:
    // at exactly one half (2.5 points in) and at three quarters (3.75), only a truncated count shows 2 and 3.
    runSeconds(1.5f);
    const Ref<Animator> animator = change->getComponent<Animator>();
    // A running animator would write its own value over ApplyPercent in the next frame and undo
    // the share set below.
    animator->setEnabled(false);
    // At one half the 2.5 points are cut to 2, giving 998 with 3 still to fall. At three quarters
    // 3.75 is cut to 3, giving 997 with 2 to fall. Rounding up would show 997 and 996. In both
    // rows the two figures add up to 995.
    const std::pair<float, Texts> held[] = {{0.5f, {"998", "-3"}}, {0.75f, {"997", "-2"}}};
    for (const auto& [share, figures] : held) {
        change->fields().slot("ApplyPercent").as<float>() = share; // where the animation writes it
        runFrames(1);
        EXPECT_EQ(shown(), figures) << share;
    }
    animator->setEnabled(true);
    // Together with the time before the pause this passes the second second, where the count is
    // over and the remainder disappears.
    runSeconds(0.6f);
    EXPECT_EQ(shown(), (Texts{"995", "hidden"}));
}

TEST_F(Widgets, AnAvatarWithoutItsAnimatedTemplateShowsItsPictureOnThePlainOne) {
    const Ref<AvatarView> view =
        spawn("{size: [200, 200], AvatarView: {}}", GUICanvasGlobalContainer::windowsContainer())
            ->getComponent<AvatarView>();
    const Ptr<Sprite> picture = GUIConstant::getAvatar(GUIConstant::DefaultAvatarName);
    // The third value names an animated template that does not exist. The view reports that and
    // still shows the given picture on its plain template.
    view->setAvatarData(AvatarViewData{"gull", picture, "no_such_avatar"});
    expectError("no_such_avatar");
    const Ref<Image> first = view->avatarImage();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sprite(), picture);

    // The update replaces the picture, so the first image is destroyed, but it does not take over
    // the new id: the view still answers "gull". One container must be left, not the old one
    // beside the new.
    view->updateAvatar(AvatarViewData{"crab", picture, {}});
    runFrames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(view->avatarId(), "gull");
    EXPECT_EQ(view->getComponentsInChildren<AvatarContainer>().count(), 1);
}

// The number given to a hint ranks it by time. Against one at 300, a hint of another kind at 100
// may be shown and one at 400 may not.
TEST_F(Widgets, AHintYieldsOnlyToAnEarlierEvent) {
    const auto hint = place<TimerHint>("GUI/Widgets/TimerHint");
    hint->show(TimerHint::Position::Top, 300, "Tournament");
    EXPECT_TRUE(TimerHint::canBeShown(100, TimerHint::Reconnect));
    EXPECT_FALSE(TimerHint::canBeShown(400, TimerHint::Reconnect));

    hint->show(TimerHint::Position::Center, 0, TimerHint::SuspendEnd);
    runSeconds(2);
    EXPECT_TRUE(showsText("interrupted battle"));
    // A hint in the centre closes on a tap, unlike one at the top.
    tap("Subject");
    EXPECT_FALSE(hint->isShowed());
}

// One lock is used for captions first and then moved to a second target without being unlocked
// between, which separates what follows the newest target from what stays with the first.
TEST_F(Widgets, ALockShowsAKnownKeyInCapitalsAndRenamesItsFirstTargetOnly) {
    const auto first = place<Image>("Kit/Icon");
    const auto second = place<Image>("Kit/Icon");
    // Both icons are placed under the same name, and the checks on renaming have to tell them
    // apart.
    second->object()->setName("Other");
    const auto lock = make<LockableContainer>();
    // A known text key is looked up and put in capitals. An unknown key and a plain sentence are
    // both shown as given, with their letters unchanged, but just the unknown key is reported as
    // an error.
    const struct {
        const char* given;
        const char* shown;
    } captions[] = {{"dialog/button/cancel", "CANCEL"},
                    {"dialog/button/no_such_text", "dialog/button/no_such_text"},
                    {"At sea", "At sea"}};
    for (const auto& [given, shown] : captions) {
        lock->lockMe(first, first, given, {});
        EXPECT_EQ(textsOf(first), Texts{shown});
    }
    expectError("no_such_text");
    // In the player's language's capitals: Turkish keeps the dot of its i.
    service<ILocalization>()->setLocale("tr_TR", false, true);
    lock->lockMe(first, first, "dialog/button/more_info", {});
    EXPECT_EQ(textsOf(first), Texts{"DAHA FAZLA BİLGİ"});
    service<ILocalization>()->setLocale("en_US", false, true);
    // Locking a second target takes the caption off the first, while the first keeps its "_locked"
    // name and the second is not renamed at all.
    lock->lockMe(second, second, "At sea", {});
    EXPECT_EQ(first->object()->name(), "Subject_locked");
    EXPECT_EQ(second->object()->name(), "Other");
    EXPECT_EQ(textsOf(first), Texts{});

    lock->unlockMe();
    EXPECT_FALSE(lock->locked);
    EXPECT_EQ(first->object()->name(), "Subject");
    // Unlocking what is no longer locked must leave the restored name alone.
    lock->unlockMe();
    EXPECT_EQ(first->object()->name(), "Subject");
}

TEST_F(Widgets, ADisablerShowsItsObjectOnlyOnceEveryHolderLetsGo) {
    const auto row = place<Image>("Kit/Icon");
    row->object()->setName("Pay_affordable");
    // Holder 1 is listed twice and so has to let go twice: the object is still hidden after the
    // first release and shows after the second.
    const Ref<Disabler> disabler = Disabler::init(row->object(), {1, 1});
    EXPECT_FALSE(row->object()->activeSelf());
    disabler->toggle(1, true);
    EXPECT_FALSE(row->object()->activeSelf());
    disabler->toggle(1, true);
    EXPECT_TRUE(row->object()->activeSelf());
    // Toggling off twice in a row counts once for a holder, so a single release is enough to show
    // the object again. This differs from a holder listed twice at the start.
    disabler->toggle(2, false);
    disabler->toggle(2, false);
    disabler->toggle(2, true);
    EXPECT_TRUE(row->object()->activeSelf());

    // A name made while it carried a status loses that status to the new one.
    NameChanger name(row->object());
    // "Pay_affordable" is taken apart into a base and a status, which gives "Pay_unaffordable" and
    // not both statuses in a row. Changing the base then keeps the status, and clearing it leaves
    // the base alone.
    name.appendAffordable(false);
    EXPECT_EQ(row->object()->name(), "Pay_unaffordable");
    name.changeBase("Upgrade");
    EXPECT_EQ(row->object()->name(), "Upgrade_unaffordable");
    name.clearAppend();
    EXPECT_EQ(row->object()->name(), "Upgrade");
}

TEST_F(Widgets, AGrayscalerSharesOneMaterialPerStrengthAndSkipsARepeatUnlessForced) {
    // The dot stands for the object itself with what is below it, and Kept is taken out of that by
    // name. A coefficient of 0.5 leaves the images at half saturation.
    const Ref<Grayscaler> grey = spawn(R"({
        Grayscaler: {settings: [{_grayScaleCoeff: 0.5, _objects: [.], _except: [Kept]}]},
        children: [{name: A, Image: {}}, {name: B, Image: {}}, {name: Kept, Image: {}}]})",
                                       GUICanvasGlobalContainer::windowsContainer())
                                     ->getComponent<Grayscaler>();
    const auto imageOf = [&](const char* name) { return grey->object()->findDescendant(name)->getComponent<Image>(); };
    grey->setGrayscaleMode(true);
    const Ptr<Material> half = imageOf("A")->material();
    ASSERT_TRUE(half);
    // The two images hold the same material object, not two equal ones, and it is not the shared
    // material for full grey either.
    EXPECT_EQ(half, imageOf("B")->material());
    EXPECT_NE(half, GUIConstant::Materials::grayscale());
    EXPECT_FLOAT_EQ(half->getFloat("_Saturation"), 0.5f);
    EXPECT_FALSE(imageOf("Kept")->material());

    // An image made fully grey meanwhile keeps that until a forced pass gives it the strength again.
    imageOf("B")->setMaterial(GUIConstant::Materials::grayscale());
    // The mode is already on, so this call changes nothing and the foreign material on B survives.
    // The second argument in the next call makes the pass run anyway.
    grey->setGrayscaleMode(true);
    EXPECT_EQ(imageOf("B")->material(), GUIConstant::Materials::grayscale());
    grey->setGrayscaleMode(true, true);
    EXPECT_EQ(imageOf("B")->material(), half);

    grey->setGrayscaleMode(false);
    EXPECT_FALSE(imageOf("A")->material() || imageOf("B")->material());
}

// The last argument of lockMe lists the images to grey. A second lock has to release the first
// list before taking the new one, or the first image would keep its grey after the unlock with
// nothing left that remembers it.
TEST_F(Widgets, ASecondLockGivesTheFirstOnesImagesBack) {
    const auto first = place<Image>("Kit/Icon");
    const auto second = place<Image>("Kit/Icon");
    const auto lock = make<LockableContainer>();
    lock->lockMe(first, first, "dialog/button/cancel", {first});
    lock->lockMe(second, second, "dialog/button/cancel", {second});
    EXPECT_EQ(first->object()->name(), "Subject_locked");
    EXPECT_EQ(textsOf(second), Texts{"CANCEL"});
    lock->unlockMe();
    EXPECT_FALSE(first->material() || second->material() || lock->lockButton());
}

TEST_F(Widgets, TheBossBarGrowsByTheShareThatWasWon) {
    // 30 points were there and 25 of 100 were won, so the added part is a quarter of the track
    // wide and the count ends at 55.
    place<ProgressPanelSimple>("GUI/Panels/ProgressPanelSimple")->setBossProgress(30, 25, 100);
    // Longer than the 3.5 seconds that the longest count may take, so the bar has finished growing
    // when it is measured.
    runSeconds(4);
    const auto widthOf = [&](const char* path) { return RectTransform::of(objectAt(path))->size().x; };
    EXPECT_NEAR(widthOf("Subject/_additionalProgress"), widthOf("Subject/Track") / 4, 0.5f);
    EXPECT_TRUE(showsText("55 / 100"));
}

// A battle that took nothing off the wait shows the warning colour and no gain; one that did shows what it took.
TEST_F(Widgets, AnOutpostsWaitShowsWhatTheBattleTookOffIt) {
    const auto panel = place<ProgressPanelSimple>("GUI/Panels/ProgressPanelSimple");
    // Text and colour are read as a pair, since a gain with the wrong colour, or the colour
    // without the gain, would be wrong too.
    const auto look = [&] {
        return std::pair(textAt("Subject/_progressAdditionalText"), panel->getComponent<Image>()->color());
    };
    // The last number is the time taken off. Zero must give an empty text, not "-0", and the same
    // panel then has to change back to the info colour when 600 seconds are given.
    panel->setBuildingProgressReceived(7200, 1800, 0);
    runSeconds(1);
    saveShot("progress_outpost_defeat");
    EXPECT_EQ(look(), std::pair(std::string(), GUIConstant::ColorWarning()));
    panel->setBuildingProgressReceived(7200, 1800, 600);
    runSeconds(1);
    EXPECT_EQ(look(), std::pair("-" + TimeFormatter::formatTimeMedium(600), GUIConstant::ColorInfo()));
    EXPECT_TRUE(overflowingLabels().empty()) << text::join(overflowingLabels(), "\n");
}

// Two boxes with a bubble each stand near the top and near the bottom of the screen, and the
// bubble's body is compared with its box through world corners. Corner 0 is the lower left and
// corner 2 the upper right.
TEST_F(Widgets, ATauntStandsOnItsCaptainsCornerAndHangsBelowOneHighUp) {
    const Ref<SceneObject> sheet = spawn(R"(
fill: true
children:
  - {name: High, anchor: [0.7, 0.9, 0.7, 0.9], size: 160, children: [{use: GUI/Widgets/TauntBubble}]}
  - {name: Low, anchor: [0.3, 0.15, 0.3, 0.15], size: 160, children: [{use: GUI/Widgets/TauntBubble}]}
)",
                                         GUICanvasGlobalContainer::windowsContainer());
    // With true, bubbles that are still inactive are found as well; they could not be shown
    // otherwise.
    for (const Ref<TauntBubble>& bubble : sheet->getComponentsInChildren<TauntBubble>(true)) {
        bubble->show("ahoy");
    }
    runSeconds(1);
    const auto corners = [&](std::string_view path) { return RectTransform::of(objectAt(path))->worldCorners(); };
    const std::array<Vec3, 4> high = corners("High");
    const std::array<Vec3, 4> highBody = corners("High/TauntBubble/Body");
    // The larger y of two opposite corners is the body's top edge even if the body is mirrored. It
    // must lie at or below the box's bottom edge, with one unit of slack.
    EXPECT_LE(std::max(highBody[0].y, highBody[2].y), high[0].y + 1) << "the bubble high up goes under the top bar";
    const std::array<Vec3, 4> low = corners("Low");
    const std::array<Vec3, 4> lowBody = corners("Low/TauntBubble/Body");
    EXPECT_GE(std::min(lowBody[0].y, lowBody[2].y), low[2].y - 1);
    // Its tail is on the corner: the body touches its captain's box, not half its own size away.
    EXPECT_NEAR(std::min(lowBody[0].x, lowBody[2].x), low[2].x, 40);
    EXPECT_TRUE(overflowingLabels().empty()) << text::join(overflowingLabels(), "\n");
}

// A cooldown that arrives while the gift is ready is put aside. Showing the gift as ready once
// more must drop it, or allowing cooldowns would start one that no longer applies.
TEST_F(Widgets, AReadyGiftDropsTheCooldownThatWaited) {
    const auto icon = place<FreeBoosterIcon>("GUI/Widgets/FreeBoosterIcon");
    // The cooldown began 600 seconds ago, so of its 3600 seconds 3000 are left when it is finally
    // shown.
    const std::int64_t started = service<IServerTime>()->nowTimestamp() - 600;
    icon->showReady();
    icon->showCooldown(3600, started);
    icon->showReady();
    // This is where a cooldown still waiting would take over the icon, so the ready picture
    // afterwards shows that none was kept.
    icon->setCanCooldown(true);
    EXPECT_EQ(icon->imageName(), FreeBoosterIcon::ReadyStateName);
    icon->showCooldown(3600, started);
    EXPECT_EQ(icon->timeLeft(), 3000);
}

// Follows the particles for 400 frames and checks the whole square of each one, not just its
// centre, against the corners of the icon.
TEST_F(Widgets, AReadyGiftTwinklesOnItsOwnIconAlone) {
    // The gift sits in the top bar's row under the offer's button, after it: a twinkle that rose out of the gift's own
    // box would be drawn over the offer's countdown.
    const auto icon = place<FreeBoosterIcon>("GUI/Widgets/FreeBoosterIcon");
    icon->showReady();
    const auto effect = icon->object()->getComponentInChildren<ParticleSystem>();
    ASSERT_TRUE(effect) << "the ready gift twinkles";
    const std::array<Vec3, 4> box = RectTransform::of(icon->object())->worldCorners();
    // Without this count the loop would pass for an effect that gives off no particles.
    int seen = 0;
    for (int frame = 0; frame < 400; ++frame) {
        runFrames(1);
        const Mat4 toWorld = effect->simulationToWorld();
        // Particle sizes are in the effect's own units. The length of a transformed unit vector
        // gives the scale that turns them into world units, to match the corners of the box.
        const float scale = effect->transform()->localToWorld().transformVector(Vec3(1, 0, 0)).length();
        for (const Particle& particle : effect->particles()) {
            const Vec3 at = toWorld.transformPoint(particle.position);
            const float half = effect->sizeOf(particle) * scale / 2;
            ++seen;
            // Ends the test at the first particle outside, whose position and size are in the
            // message, instead of repeating it for the frames that follow.
            ASSERT_TRUE(at.x - half >= box[0].x && at.x + half <= box[2].x && at.y - half >= box[0].y &&
                        at.y + half <= box[2].y)
                << "a twinkle at (" << at.x << ", " << at.y << ") of half size " << half << " leaves the gift's box ("
                << box[0].x << ", " << box[0].y << ")-(" << box[2].x << ", " << box[2].y << ")";
        }
    }
    EXPECT_GT(seen, 0);
}

TEST_F(Widgets, AnImageWidgetKeepsItsPictureForAnUnknownNameAndGreysWhenUnavailable) {
    const auto icon = place<FreeBoosterIcon>("GUI/Widgets/FreeBoosterIcon");
    icon->showReady();
    // An unknown picture name is reported and then ignored, so the icon keeps both its picture and
    // the name of the ready state.
    icon->setImageName("no_such_sprite");
    expectError("no_such_sprite");
    EXPECT_EQ(icon->imageName(), FreeBoosterIcon::ReadyStateName);

    // Half grey and half transparent marks the unavailable state. Making the widget available
    // again must bring back plain white, not just the flag.
    icon->setIsAvailable(false);
    EXPECT_EQ(icon->image()->color(), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(icon->isAvailable());
    icon->setIsAvailable(true);
    EXPECT_EQ(icon->image()->color(), Color::white());
    EXPECT_TRUE(icon->isAvailable());
}

TEST_F(Widgets, AReadyGiftStaysClaimableAfterAClaimThatCameToNothing) {
    const auto icon = place<FreeBoosterIcon>("GUI/Widgets/FreeBoosterIcon");
    int claims = 0;
    icon->onClaimClick += [&] { ++claims; };
    icon->showReady();
    runFrames(2);
    tap("Subject");
    // The first tap has started a claim, and until the gift is shown as ready again a further tap
    // must not start another.
    tap("Subject");
    EXPECT_EQ(claims, 1) << "one claim at a time";
    icon->showReady(); // the server refused: the reward is still there
    runFrames(2);
    tap("Subject");
    EXPECT_EQ(claims, 2);
}

// The same card shows the player, then the player with a new clan, then somebody else, so every
// field that the last data no longer gives has to be cleared.
TEST_F(Widgets, AReusedCardFollowsTheClanAndForgetsThatItWasThePlayers) {
    const auto card = place<ProfileView>("GUI/Widgets/ProfileView");
    ProfileViewData data;
    data.userId = service<IPlayerState>()->playerId();
    data.nickName = "Ann";
    data.clanName = "Gulls";
    data.showClan_tag = true;
    data.locked = true;
    card->update(data);
    EXPECT_TRUE(card->isUserProfile() && showsText("Gulls"));
    data.clanName = "Rats";
    card->update(data);
    EXPECT_TRUE(showsText("Rats") && !showsText("Gulls"));

    // The card now belongs to another player and the clan is no longer shown. The data's locked
    // flag is still set, and the tap on the avatar below ends in onProfileClickFailed.
    data.userId = 7;
    data.showClan_tag = false;
    card->update(data);
    EXPECT_FALSE(card->isUserProfile() || showsText("Gulls"));
    bool refused = false;
    card->onProfileClickFailed += [&] { refused = true; };
    tap("Subject/avatar");
    EXPECT_TRUE(refused);
}

// The card asks the server for the status again and again by itself. The number of questions is
// taken over two periods with syncing on and one with it off.
TEST_F(Widgets, ACardAsksAfterItsPlayersStatusOnlyWhileItSyncs) {
    const auto card = place<ProfileView>("GUI/Widgets/ProfileView");
    ProfileViewData data;
    data.userId = 7;
    data.nickName = "Ann";
    // As a server would: a question left unanswered is given up, and told in the log.
    server().reply("get_user_online");
    card->update(data);
    const auto asked = [&] {
        // One second more than the period, so that one question falls into the wait. Clearing the
        // requests afterwards lets each call count its own period alone.
        runSeconds(ProfileView::SecToReload + 1);
        const int count = server().requests("get_user_online").count();
        server().clearRequests();
        return count;
    };
    EXPECT_EQ(asked(), 1);
    EXPECT_EQ(asked(), 1) << "and again half a minute later";
    card->isStatusSync = false;
    EXPECT_EQ(asked(), 0);
}

// One card is updated step by step, and an answer may leave out the time, so what it shows can
// depend on the update before as well as on the latest one.
TEST_F(Widgets, ACardSaysHowLongAnOfflinePlayerHasBeenAway) {
    const auto card = place<ProfileView>("GUI/Widgets/ProfileView");
    const auto status = [this] { return textAt("Subject/Lines/StatusLine/_status"); };
    const std::int64_t now = service<IServerTime>()->nowTimestamp();
    ProfileViewData data;
    data.userId = 7;
    data.nickName = "Ann";
    data.status = ProfileStatus::offline;
    // The extra minute keeps the age above three full hours while leaving it far from four, so the
    // number stays 3 throughout.
    data.last_online = now - 3 * 3600 - 60;
    card->update(data);
    EXPECT_EQ(status(), "Offline") << "without the full status";

    // The setting applies from the next update, so the same data is given once more.
    card->setShowFullStatus(true);
    card->update(data);
    runSeconds(1.5f);
    EXPECT_THAT(status(), testing::MatchesRegex("3 .* ago"));
    // Zero stands for an unknown time and does not overwrite the known one. A time in the future
    // is different: it drops the count and leaves the plain word.
    data.last_online = 0;
    card->update(data);
    runSeconds(1.5f);
    EXPECT_THAT(status(), testing::MatchesRegex("3 .* ago")) << "an answer without the time keeps the one shown";

    data.last_online = now + 60;
    card->update(data);
    EXPECT_EQ(status(), "Offline") << "a time still to come";
    runSeconds(1.5f);
    EXPECT_EQ(status(), "Offline") << "and the count has stopped";
    data.status = ProfileStatus::banned;
    card->update(data);
    EXPECT_EQ(status(), "Banned");
    // For the player's own id the given status is ignored: the data still says banned here.
    data.userId = service<IPlayerState>()->playerId();
    card->update(data);
    EXPECT_EQ(status(), "Online") << "the player himself";
}

TEST_F(Widgets, AVipRibbonGrowsWithItsLevelAndTakesAColourForEveryTwo) {
    const auto card = place<ProfileView>("GUI/Widgets/ProfileView");
    const List<LabelColorSet>& colors = GUIConstant::settings()->vipRibbonColors;
    ProfileViewData data;
    data.userId = 7;
    data.nickName = "Ann";
    data.showVIP = true;
    // Gives the card a new level and returns the ribbon to look at. The data is shared with the
    // steps below, so the level set last stays in it.
    const auto ribbon = [&](int level) {
        data.vipStatusLevels = {level};
        card->update(data);
        return card->getComponentInChildren<ProfileViewVIPStatus>()->firstRibbon();
    };
    // The ribbon gets one unit taller per level, so taking one off its height at level 1 gives the
    // height at level 0, from which the other heights are worked out.
    const float designed = ribbon(1)->rectTransform()->size().y - 1;
    // The colour set is (level - 1) / 2 in whole numbers: levels 1 and 2 use set 0, 3 uses set 1
    // and 5 uses set 2. Level 40 would ask for set 19 and is held at the last one in the list.
    for (const auto& [level, set] :
         List<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 1}, {5, 2}, {40, colors.count() - 1}}) {
        const Ref<Image> shown = ribbon(level);
        EXPECT_TRUE(shown->object()->parent()->activeSelf());
        EXPECT_FLOAT_EQ(shown->rectTransform()->size().y, designed + static_cast<float>(level));
        EXPECT_EQ(shown->material()->getColor("_StrokeColor"), colors[set].strokeColor) << "level " << level;
    }
    // At level 0 the ribbon's holder is switched off, while the ribbon itself can still be reached
    // through it.
    EXPECT_FALSE(ribbon(0)->object()->parent()->activeSelf());
    data.showVIP = false;
    card->update(data);
    EXPECT_FALSE(card->getComponentInChildren<ProfileViewVIPStatus>()->firstRibbon()->object()->parent()->activeSelf());
}

// One badge listens to two types. The ids a, b and b, c make three and not four, since b is
// counted once although both types have it.
TEST_F(Widgets, ABadgeCountsDistinctIdsAndGoesWithThem) {
    const auto button = place<PayElement>("GUI/ButtonPrice");
    NotificationUtils::notifyMeAbout(button, {NotificationType::QuestNew, NotificationType::RegionNew});
    runFrames(2);
    const Ptr<IGUINotificationAggregator> store = service<IGUINotificationAggregator>();
    store->notificationsForTypeAdd(NotificationType::QuestNew, {"a", "b"});
    store->notificationsForTypeAdd(NotificationType::RegionNew, {"b", "c"});
    const Ref<SceneObject> container = button->object()->findDescendant("NotificationContainer");
    EXPECT_EQ(textsOf(container).back(), "3");
    store->removeNotifications(NotificationType::QuestNew);
    store->removeNotifications(NotificationType::RegionNew);
    // Both types are empty now, so the badge's labels are hidden altogether rather than showing
    // "0".
    EXPECT_EQ(textsOf(container), Texts());
}

// A type whose ids have nothing to count says "!" while it is alone; with ids to count the badge counts them all.
TEST_F(Widgets, ABadgeOfANewPassAloneSaysSoAndCountsOnceThereIsMore) {
    const auto button = place<PayElement>("GUI/ButtonPrice");
    NotificationUtils::notifyMeAbout(button, {NotificationType::BattlePassNew, NotificationType::QuestNew});
    runFrames(2);
    const Ptr<IGUINotificationAggregator> store = service<IGUINotificationAggregator>();
    const Ref<SceneObject> container = button->object()->findDescendant("NotificationContainer");
    // The pass has one id, yet the badge says "!" and not "1". Once two quests join, that id is
    // counted with them, which makes 3.
    store->notifyUpdated(NotificationType::BattlePassNew, "5");
    EXPECT_EQ(textsOf(container).back(), "!");
    store->notificationsForTypeAdd(NotificationType::QuestNew, {"a", "b"});
    EXPECT_EQ(textsOf(container).back(), "3");
}

// Each listed label of the screen takes its face and size; a face that the list cannot name stops the list there.
TEST_F(Widgets, AStyleListGivesItsLabelsTheirFacesUntilAnEntryNamesNone) {
    // The entries are worked through in order. Picture has an image and no text, and the list goes
    // on past it, but Broken asks for a face that does not exist and ends the list, so After keeps
    // its standard face and its size of 40.
    const Ref<SceneObject> panel = spawn(R"({
        PregenerateTextStyle: {_customTextItems: [
            {target: Heading, font: ExtraSemibold, fontSize: F60, fontStyle: AllCaps},
            {target: Aside, font: RegularItalic},
            {target: Picture, font: CondensedBold},
            {target: Broken, font: 15},
            {target: After, font: CondensedBold, fontSize: F80}]},
        children: [
            {name: Heading, Text: {text: Heading, fontSize: 40}},
            {name: Aside, Text: {text: Aside, fontSize: 44}},
            {name: Picture, Image: {}},
            {name: Broken, Text: {text: Broken}},
            {name: After, Text: {text: After, fontSize: 40}}]})",
                                         GUICanvasGlobalContainer::globalCanvas());
    expectError("font: 15 names no face");
    const auto label = [&](const char* name) { return panel->findDescendant(name)->getComponent<Text>(); };

    EXPECT_EQ(label("Heading")->font(), Assets::load<Font>("GUI/Fonts/PN-Extra-Condensed-Semibold"));
    EXPECT_EQ(label("Heading")->fontSize(), 60);
    EXPECT_EQ(label("Heading")->letterCase(), LetterCase::Normal) << "a label of the screen takes no letter style";
    EXPECT_EQ(label("Aside")->font(), Assets::load<Font>("GUI/Fonts/PN-Condensed-Regular-Italic"));
    EXPECT_EQ(label("Aside")->fontSize(), 44) << "no size given keeps the label's own";
    EXPECT_EQ(label("After")->font(), Font::standard()) << "nothing after the failing entry is styled";
    EXPECT_EQ(label("After")->fontSize(), 40);

    EXPECT_THROW(PregenerateTextStyle::toFont(CustomFont(5)), std::out_of_range);

    // A sign in the world keeps its face and takes the size and the letter style.
    const Ref<SceneObject> sign = spawn(R"({Canvas: {mode: World},
        PregenerateTextStyle: {_customTextItems: [{target: Name, font: ExtraSemibold, fontSize: F60, fontStyle: AllCaps}]},
        children: [{name: Name, Text: {text: Landmark, fontSize: 40}}]})");
    const Ref<Text> name = sign->findDescendant("Name")->getComponent<Text>();
    EXPECT_EQ(name->font(), Font::standard());
    EXPECT_EQ(name->fontSize(), 60);
    EXPECT_EQ(name->letterCase(), LetterCase::AllCaps);

    // The faces are loaded once for good: freeing the assets that nothing uses and making a second list reloads none.
    const Font* const loaded = label("Aside")->font().get();
    panel->destroy();
    // The panel has to be really gone before the unloading, or its labels would still be using
    // their fonts.
    runFrames(1);
    Assets::unloadUnused();
    const Ref<SceneObject> again =
        spawn("{PregenerateTextStyle: {_customTextItems: [{target: ., font: RegularItalic}]},"
              " Text: {text: Again}}",
              GUICanvasGlobalContainer::globalCanvas());
    EXPECT_EQ(again->getComponent<Text>()->font().get(), loaded);
}

// The listener is added once, before the first message. Showing the keyboard again before anything
// is sent keeps it; sending "Ahoy" drops it, so "Again" reaches nobody.
TEST_F(Widgets, TheKeyboardSendsOnceAndDropsItsListeners) {
    Texts sent;
    CustomKeyboard::ShowKeyboard()->onSendMessage += [&](const std::string& message) { sent.push_back(message); };
    for (const char* message : {"Ahoy", "Again"}) {
        CustomKeyboard::ShowKeyboard();
        type("CustomKeyboard/testNativeEdit", message);
        pressEnter();
    }
    EXPECT_EQ(sent, Texts{"Ahoy"});
}

TEST_F(Widgets, TheKeyboardsButtonsAnswerOnlyToSendingAndClosing) {
    // Loaded directly rather than through ShowKeyboard, so that listeners can be put on its
    // buttons before it starts and sets up its own.
    const Ref<CustomKeyboard> keyboard = service<IGUILoader>()->loadWidget<CustomKeyboard>(nullptr, true);
    int earlier = 0;
    for (const char* button : {"_sendMessageBtn", "_closeSendBtn"}) {
        keyboard->object()->findDescendant(button)->getComponent<Button>()->onClick += [&] { ++earlier; };
    }
    Texts sent;
    keyboard->onSendMessage += [&](const std::string& message) { sent.push_back(message); };
    keyboard->show();
    runFrames(1);
    type("CustomKeyboard/testNativeEdit", "Ahoy");
    tap(keyboard->object()->findDescendant("_sendMessageBtn"));
    EXPECT_EQ(sent, Texts{"Ahoy"});
    EXPECT_FALSE(keyboard->object()->activeSelf());
    // Sending has hidden the keyboard, so it is switched on again to give the close button
    // something to close.
    keyboard->object()->setActive(true);
    tap(keyboard->object()->findDescendant("_closeSendBtn"));
    EXPECT_FALSE(keyboard->object()->activeSelf());
    EXPECT_EQ(earlier, 0) << "listeners added before the keyboard started are replaced";
    // The test loaded this keyboard itself and so removes it too.
    keyboard->object()->destroy();
}

// The device reports its keyboard in screen pixels and the panel moves in canvas units. The steps
// check the conversion, the sizes to ignore and when a repeated size counts.
TEST_F(Widgets, TheKeyboardFollowsTheDeviceKeyboardsSize) {
    const Ref<CustomKeyboard> keyboard = CustomKeyboard::ShowKeyboard();
    runFrames(1);
    const Ref<RectTransform> panel = RectTransform::of(keyboard->object()->findDescendant("editTextGO"));
    // The canvas has a fixed reference height whatever the screen, so one pixel is that height
    // divided by the screen's. A device keyboard of 300 pixels moves the panel by 300 times this.
    const float unitsPerPixel = GUIUtils::CanvasReferenceHeight / float(Screen::height());
    const float pixelsAcross = float(Screen::width());
    const auto shownAt = [&] { return panel->anchoredPosition().y; };
    const float restingY = shownAt();

    OnScreenKeyboard::reportSize(float(Screen::height()), pixelsAcross);
    EXPECT_FLOAT_EQ(shownAt(), restingY) << "a keyboard as high as the screen is closed or covers it all";

    OnScreenKeyboard::reportSize(300, pixelsAcross - 100);
    EXPECT_FLOAT_EQ(shownAt(), -unitsPerPixel * 300);
    // The device keyboard is 100 pixels narrower than the screen, so the panel's right edge is
    // drawn in by the same share of the keyboard object's width, which is measured in canvas
    // units.
    EXPECT_NEAR(panel->offsetMax().x, -RectTransform::of(keyboard->object())->size().x / pixelsAcross * 100, 0.01);

    // Moves the panel away by hand, so that it can be seen whether the next report places it
    // again. The same trick is used after the keyboard was closed and shown.
    panel->setAnchoredPosition({panel->anchoredPosition().x, 0});
    OnScreenKeyboard::reportSize(300, pixelsAcross - 100);
    EXPECT_FLOAT_EQ(shownAt(), 0) << "the same height twice is applied once";

    keyboard->closeSend();
    // Showing applies the remembered size without a new report from the device, and it also makes
    // the next report count even if it brings the same numbers.
    CustomKeyboard::ShowKeyboard();
    EXPECT_FLOAT_EQ(shownAt(), -unitsPerPixel * 300) << "showing again puts back the last size at once";
    panel->setAnchoredPosition({panel->anchoredPosition().x, 0});
    OnScreenKeyboard::reportSize(300, pixelsAcross - 100);
    EXPECT_FLOAT_EQ(shownAt(), -unitsPerPixel * 300) << "after showing, the next size applies even when unchanged";
    keyboard->closeSend();
}

} // namespace
} // namespace tw
