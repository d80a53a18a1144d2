/*
 * Exercises offers from the icon on the main screen to the windows that sell them, checking what
 * is on screen, what stays on the offer's record and what is sent to the server and to statistics.
 * Offers are written as JSON and turned into records, then shown by an icon, by a pack window
 * loaded directly, or by a presenter that picks the window for a given type. The clock is moved by
 * hand and frames are run afterwards, so a check on a view has to come after both. Server, payment
 * and store replies are given by the test itself, in the order in which a sale needs them. Windows
 * write to the records they show, which is why several tests keep the record and look at it after
 * opening.
 */
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/json/MergeObjectUtility.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/store/PlayerOffers.h"
#include "game/data/watcher/IGameModeWatcher.h"
#include "game/gui/controls/offers/OfferSplash.h"
#include "game/gui/controls/rewards/RewardItem.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/IGUIManager.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/platform/stat/IStat.h"
#include "game/platform/stat/StatEvent.h"
#include "game/server/IServerTime.h"
#include "game/store/catalogue/IStoreConfigReader.h"
#include "game/store/offers/IOfferModel.h"
#include "game/store/offers/OfferChestWatcher.h"
#include "game/store/offers/OfferIcon.h"
#include "game/store/offers/OfferPackItem.h"
#include "game/store/offers/OfferPackWindow.h"
#include "game/store/offers/OfferPresenter.h"
#include "game/store/purchases/IStoreBinding.h"
#include "store/StoreTest.h"
#include "support/game/IdleWatcher.h"

namespace tw {
namespace {

// Holds what the icon, ribbon and pack window tests share. The pack window's fixture derives from
// it to reuse offer(), while the presenter's fixture starts from StoreTest and parses its records
// itself.
class Offers : public StoreTest {
protected:
    static Ptr<OfferData> offer(std::string_view json) {
        // The records are written with single quotes to spare the escapes in C++ literals, so the
        // parser has to accept them.
        return MergeObjectUtility::asObject<OfferData>(Json::parse(json));
    }

    static Ref<OfferIcon> icon() { return service<IGUILoader>()->loadWidget<OfferIcon>(); }
};

// A ribbon takes the coloured material unless its set is None, its sizes only when they are whole, its scale times its
// owner's, and an icon only together with the icon's folder.
TEST_F(Offers, ARibbonTakesOfItsRecordOnlyWhatIsWhole) {
    // Only the four arguments vary between the cases; image, text and anchor stay the same. The
    // text carries a {0} of its own so that a check can see what is put in its place.
    const auto ribbon = [](std::optional<SplashColorSet> color, List<float> textOffset, List<float> size, float scale) {
        const auto data = make<SplashData>();
        data->image = "discount";
        data->text = "A{0}";
        data->anchor = {10, 20};
        data->color = color;
        data->textOffset = std::move(textOffset);
        data->size = std::move(size);
        data->scale = scale;
        return data;
    };
    const auto part = [](const Ref<OfferSplash>& splash, std::string_view name) {
        return splash->object()->find(name);
    };
    const auto material = [&](const Ref<OfferSplash>& splash, std::string_view name) {
        return part(splash, name)->getComponent<Image>()->material();
    };

    const Ref<OfferSplash> plain = service<IGUILoader>()->loadWidget<OfferSplash>();
    // The template's size and inset are read before init(), because they are what the ribbon must
    // still have afterwards when its record gives incomplete lists.
    const Vec2 templateSize = RectTransform::of(plain->object())->sizeDelta();
    const Ref<RectTransform> textRect = RectTransform::of(part(plain, "_splashBack/_textRect"));
    const Vec2 templateInset = textRect->offsetMin();
    // Both lists are one value short: an inset needs four numbers and gets three, a size needs two
    // and gets one. Neither may be applied in part.
    plain->init(ribbon(SplashColorSet::None, {1, 2, 3}, {100}, 0.8f), 0.75f,
                OfferSplash::OfferSplashData{.textSize = 40, .icon = "chest", .iconFolder = ""});
    EXPECT_FALSE(material(plain, "_splashBack"));
    EXPECT_FALSE(material(plain, "_splashShadow"));
    EXPECT_EQ(textRect->offsetMin(), templateInset);
    EXPECT_EQ(RectTransform::of(plain->object())->sizeDelta(), templateSize);
    // The record's scale times the owner's: 0.8 x 0.75 = 0.6, on both axes.
    EXPECT_FLOAT_EQ(plain->transform()->localScale().x, 0.6f);
    EXPECT_FLOAT_EQ(plain->transform()->localScale().y, 0.6f);
    EXPECT_FALSE(part(plain, "_splashBack/_textRect/IconHolder")->activeSelf()) << "an icon without its folder";
    const Ref<Text> text = part(plain, "_splashBack/_textRect/_splashText")->getComponent<Text>();
    EXPECT_EQ(text->fontSize(), 40);
    // The text is its own argument: putting "A{0}" in place of the {0} in "A{0}" gives "AA{0}".
    // The placeholder that arrives with the argument is not filled a second time.
    EXPECT_EQ(text->text(), "AA{0}") << "the text stands for itself in its {0}";

    const Ref<OfferSplash> coloured = service<IGUILoader>()->loadWidget<OfferSplash>();
    // Now both lists are complete. Of the four offsets the first two become the lower left inset
    // and the last two the upper right one; the owner's scale of 1 leaves the record's scale as it
    // is.
    coloured->init(ribbon(SplashColorSet::Warning, {1, 2, 3, 4}, {200, 90}, 1), 1);
    EXPECT_TRUE(material(coloured, "_splashBack"));
    EXPECT_TRUE(material(coloured, "_splashShadow"));
    EXPECT_NE(material(coloured, "_splashBack"), material(coloured, "_splashShadow")) << "each has its own copy";
    const Ref<RectTransform> colouredText = RectTransform::of(part(coloured, "_splashBack/_textRect"));
    EXPECT_EQ(colouredText->offsetMin(), Vec2(1, 2));
    EXPECT_EQ(colouredText->offsetMax(), Vec2(3, 4));
    EXPECT_EQ(RectTransform::of(coloured->object())->sizeDelta(), Vec2(200, 90));
    EXPECT_EQ(RectTransform::of(coloured->object())->anchoredPosition(), Vec2(10, 20));
    // The coloured copies belong to the ribbon, so clear() has to let go of them as well as of
    // what is shown.
    coloured->clear();
    EXPECT_FALSE(material(coloured, "_splashBack")) << "the back's copy is freed";
}

// A pack with no_timer_duration holds its countdown back, which leaves a start scheduled on the
// icon. That schedule must end both when the icon takes another offer and when the icon itself
// goes, or it would act on the wrong offer or on a destroyed object.
TEST_F(Offers, AnIconShownAgainOrDestroyedStartsNoCountdownOfTheOfferBefore) {
    const std::int64_t now = service<IServerTime>()->nowTimestamp();
    const std::string pack =
        "{'id': 'p', 'duration': 7200, 'no_timer_duration': 3600, 'started_at': " + std::to_string(now) +
        ", 'options': {}, 'client': {'icon': 'chest', 'options': {}}}";
    // This offer has neither options nor a delay, so nothing of its own can be pending: a pending
    // timer after it is shown could only be the pack's.
    const std::string single =
        "{'id': 's', 'duration': 7200, 'started_at': " + std::to_string(now) + ", 'client': {'icon': 'chest'}}";
    const Ref<OfferIcon> shown = icon();
    shown->show(offer(pack));
    EXPECT_TRUE(shown->timerPending());
    shown->show(offer(single));
    EXPECT_FALSE(shown->timerPending()) << "the pack's countdown would start over the other offer";

    const Ref<OfferIcon> gone = icon();
    gone->show(offer(pack));
    // The icon goes while its start is still an hour away. The two frames let the destruction be
    // carried out before the clock reaches that moment.
    SceneUtils::disableDestroy(gone);
    runFrames(2);
    advance(3600 * 1000); // the scheduled start finds nothing, and throws nothing
    EXPECT_TRUE(takeErrors().empty());
}

// Two options that each reward a hero's cards make the icon build two portraits. Showing the same
// pack repeatedly must replace what the earlier showing made, which is measured by the number of
// live engine objects.
TEST_F(Offers, APackIconShownAgainKeepsOneCopyOfEachPortraitMaterial) {
    const std::string pack =
        "{'id': 'p', 'duration': 7200, 'started_at': " + std::to_string(service<IServerTime>()->nowTimestamp()) +
        ", 'options': {'a': {'rewards': [['level_up', 'nalu', 5]]}, 'b': {'rewards': "
        "[['level_up', 'bram', 5]]}}, 'client': {'icon': 'chest', 'options': {'a': {}, 'b': {}}}}";
    const Ref<OfferIcon> shown = icon();
    shown->show(offer(pack));
    runFrames(2);
    // Counted after one full showing has settled, so that everything a single showing needs is
    // already in the figure and only growth can change it.
    const std::int64_t live = Object::liveCount();
    // Two frames after each showing give the replaced objects time to go before they are counted.
    // Several rounds make a leak add up: one object left behind each time would end three above
    // the baseline.
    for (int again = 0; again < 3; ++again) {
        shown->show(offer(pack));
        runFrames(2);
    }
    EXPECT_EQ(Object::liveCount(), live) << "each showing added copies that only the icon's end would free";
}

TEST_F(Offers, APackCountdownWaitsToTheMillisecondOfItsStart) {
    advance(600); // the server's now falls between two whole seconds
    const std::int64_t nowMs = service<IServerTime>()->now().unixMilliseconds();
    // The next whole second. With nowMs at 1000600, start is 1001; the offer begins at 1000 and
    // waits 1 second, so its countdown is due at 1001000, 400 ms from now.
    const std::int64_t start = nowMs / 1000 + 1;
    const std::string pack =
        "{'id': 'p', 'duration': 7200, 'no_timer_duration': 1, 'started_at': " + std::to_string(start - 1) +
        ", 'options': {}, 'client': {'icon': 'chest', 'options': {}}}";
    const Ref<OfferIcon> shown = icon();
    shown->show(offer(pack));
    // Stops the test here if no start is scheduled, as the last check would then pass without
    // proving anything.
    ASSERT_TRUE(shown->timerPending());
    // Goes to one millisecond before the start: in the example 1001000 - 1000600 - 1 = 399 ms. The
    // single millisecond that follows must be enough to start the countdown.
    advance(start * 1000 - nowMs - 1);
    EXPECT_TRUE(shown->timerPending()) << "a millisecond early";
    advance(1);
    EXPECT_FALSE(shown->timerPending()) << "the countdown starts at its moment, not at the next whole second";
}

TEST_F(Offers, ThePackCountdownFillsFromItsStartToTheOffersEnd) {
    // Timed from an hour after its start, for the hour that is left.
    const std::string pack = "{'id': 'p', 'duration': 7200, 'no_timer_duration': 3600, 'started_at': " +
                             std::to_string(service<IServerTime>()->nowTimestamp()) +
                             ", 'options': {}, 'client': {'icon': 'chest', 'options': {}}}";
    const Ref<OfferIcon> shown = icon();
    shown->show(offer(pack));
    EXPECT_TRUE(shown->timerPending());
    advance(3600 * 1000);
    runFrames(2);
    EXPECT_TRUE(objectAt("OfferIcon/timerContainer")) << "the countdown shows";
    // The bar runs from second 3600 to second 7200, so it is empty here. Measured from started_at
    // it would already stand at 3600 / 7200 = 0.5.
    EXPECT_NEAR(shown->timerFill(), 0, 0.01);
    advance(1800 * 1000);
    runFrames(2);
    // Half an hour later (5400 - 3600) / 3600 = 0.5. Measured over the whole duration it would be
    // 5400 / 7200 = 0.75, so the two checks together tell the two ways of counting apart.
    EXPECT_NEAR(shown->timerFill(), 0.5, 0.01);
}

/// A pack of one option for each of the heroes, the first at 10 %, the next at 30 %, then 20 %, none of them owned.
class OfferPackWindowTest : public Offers {
protected:
    // The extra text is spliced in right after started_at, so it has to begin with a comma and
    // hold whole JSON members, as in ", 'is_last_chance': 1".
    static Ptr<OfferData> pack(std::string_view extra = "") {
        const std::int64_t now = service<IServerTime>()->nowTimestamp();
        return offer("{'id': 'crew', 'duration': 7200, 'started_at': " + std::to_string(now) + std::string(extra) +
                     ", 'options': {'a': {'rewards': [['level_up', 'nalu', 40]]}, 'b': {'rewards': [['level_up', "
                     "'bram', 40]]}, 'c': {'rewards': [['level_up', 'marlow', 40]]}}, 'client': {'icon': 'hero_pack', "
                     "'title_loc': 'offer/heroes_pack/title', 'options': {'a': {'discount_rate': 10}, 'b': "
                     "{'discount_rate': 30}, 'c': {'discount_rate': 20}}}}");
    }

    // Shows the pack without a presenter or a store: each option gets a made-up price under its
    // own key, because the window takes its prices from this map. The caller keeps the record if
    // it wants to see what the window wrote to it.
    Ref<OfferPackWindow> open(const Ptr<OfferData>& data) {
        StringMap<Ptr<OfferItemData>> items;
        for (const std::string& key : data->options->keys()) {
            const auto item = make<OfferItemData>();
            item->formatedPrice = "$4.99";
            items.set(key, item);
        }
        const Ref<OfferPackWindow> window = gui()->loadWindow<OfferPackWindow>();
        window->showPack(true, data, items);
        // Returns only once the window has settled, which may move the clock. Tests that aim at an
        // exact moment have to work out the time left after this call.
        waitForInterface();
        return window;
    }

    // Tells the part's own switch, not whether it can be seen: a part that is on under a parent
    // that is off still counts as shown.
    static bool shown(const Ref<OfferPackItem>& card, const std::string& part) {
        return card->object()->findDescendant(part)->activeSelf();
    }

    /// One of the card's own labels, not those of the hero card on it.
    static std::string label(const Ref<OfferPackItem>& card, const std::string& name) {
        return card->object()
            ->children()
            .find([&](const Ref<SceneObject>& child) { return child->name() == name; })
            ->getComponent<Text>()
            ->text();
    }
};

// The hero's card is as large as its place on the option, so that it covers neither the hero's name above it, which a
// long name fills to its bottom in two lines, nor the gain below it.
TEST_F(OfferPackWindowTest, TheHerosCardStaysInItsPlaceBelowTheName) {
    const Ref<OfferPackWindow> window = open(pack());
    // The rectangles are read straight away, so the layout has to be brought up to date first.
    Canvas::forceUpdateCanvases();
    for (const Ref<OfferPackItem>& option : window->getComponentsInChildren<OfferPackItem>()) {
        const Rect place = RectTransform::of(option->object()->findDescendant("_heroPortrait"))->screenRect();
        const Rect card = option->getComponentInChildren<HeroPortrait>()->rectTransform()->screenRect();
        const Rect name = RectTransform::of(option->object()->findDescendant("_heroNameText"))->screenRect();
        // The extra 1 here and below allows for rounding. Heights grow upwards, so the card's top
        // edge has to lie at or under the name's bottom edge.
        EXPECT_LE(card.height, place.height + 1) << option->object()->name() << "'s card is larger than its place";
        EXPECT_LE(card.yMax(), name.yMin() + 1) << option->object()->name() << "'s card reaches over the name";
    }
}

// The name gave the ribbon a fixed corner, which a long name or a larger ribbon than the usual one ran under: the
// first card's ribbon, at full size, covered the end of a name such as "Captain Marlow".
TEST_F(OfferPackWindowTest, TheHerosNameEndsBeforeTheRibbonsOfItsCard) {
    struct Case {
        const char* name;
        std::string extra;
    };
    const Case cases[] = {
        {"the usual ribbons", ""},
        {"a wider ribbon of the offer's own",
         ", 'client': {'icon': 'hero_pack', 'title_loc': 'offer/heroes_pack/title', 'options': {'a': {'discount_rate': "
         "10}, 'b': {'discount_rate': 30, 'splashes': [{'image': 'discount', 'text': '30%', 'anchor': [60, 60], "
         "'size': [320, 200], 'scale': 1}]}, 'c': {'discount_rate': 20}}}"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        const Ref<OfferPackWindow> window = open(pack(one.extra));
        Canvas::forceUpdateCanvases();
        for (const Ref<OfferPackItem>& card : window->getComponentsInChildren<OfferPackItem>()) {
            const Ref<Text> name = card->object()->findDescendant("_heroNameText")->getComponent<Text>();
            const Rect shown = shownBoxOf(*name);
            for (const Ref<OfferSplash>& ribbon : card->getComponentsInChildren<OfferSplash>()) {
                const Rect box = RectTransform::of(ribbon->object())->screenRect();
                // Only a ribbon that shares some height with the name can cover its end. A name
                // from 100 to 140 and a ribbon from 130 to 200 overlap, and the name must then end
                // left of the ribbon; a ribbon that begins at 140 is passed over.
                if (box.yMin() < shown.yMax() && box.yMax() > shown.yMin()) {
                    EXPECT_LE(shown.xMax(), box.xMin()) << name->text() << " runs under its ribbon";
                }
            }
        }
        // The next case opens the same kind of window, so this one has to be gone before it does.
        window->close();
        waitForInterface();
    }
}

// Checks the order of the cards, the highlight of the first one and the default ribbons, which go
// by place and not by discount.
TEST_F(OfferPackWindowTest, TheBestDealComesFirstAndEachOtherCardTakesTheRibbonOfItsPlace) {
    const Ptr<OfferData> data = pack();
    const Ref<OfferPackWindow> window = open(data);
    List<std::string> order;
    for (const Ref<OfferPackItem>& card : window->getComponentsInChildren<OfferPackItem>()) {
        // A card's object is named after its option's key, so the names in hierarchy order give
        // the order on screen.
        order.push_back(card->object()->name());
    }
    // Falling discount: b has 30, c has 20 and a has 10, whereas the record lists them as a, b, c.
    EXPECT_EQ(order, (List<std::string>{"b", "c", "a"}));

    const Ref<OfferPackItem> first = window->cards().at("b");
    EXPECT_TRUE(shown(first, "_glowImage"));
    // The first card alone is checked for a tinted frame and a glow; the second must have no glow
    // and the third must keep its plain white frame.
    EXPECT_NE(first->object()->findDescendant("_frameImage")->getComponent<Image>()->color(), Color::white());
    EXPECT_FALSE(shown(window->cards().at("c"), "_glowImage"));
    EXPECT_EQ(window->cards().at("a")->object()->findDescendant("_frameImage")->getComponent<Image>()->color(),
              Color::white());
    struct Ribbon {
        std::string option;
        SplashColorSet color;
        float scale;
    };
    // First and third place share colour and full size, and the second differs in both. The
    // ribbons follow the sorted order, so b, c and a are listed here as they stand on screen.
    for (const Ribbon& expected : {Ribbon{"b", SplashColorSet::Action, 1}, Ribbon{"c", SplashColorSet::Warning, 0.8f},
                                   Ribbon{"a", SplashColorSet::Action, 1}}) {
        SCOPED_TRACE(expected.option);
        // The JSON names no splashes for these options, so what is found here was added to the
        // record after it was written. One per option is the rule, since the cards draw their
        // ribbons from this list.
        const List<Ptr<SplashData>>& ribbons = data->client->options.at(expected.option)->splashes;
        ASSERT_EQ(ribbons.count(), 1);
        EXPECT_EQ(ribbons[0]->color, expected.color);
        EXPECT_FLOAT_EQ(ribbons[0]->scale, expected.scale);
        EXPECT_TRUE(window->cards().at(expected.option)->getComponentInChildren<OfferSplash>());
    }
    // None of the heroes is aboard yet: each comes in with its purchase.
    EXPECT_TRUE(shown(first, "_tapeImage"));
    // Only the beginning is compared: none of the hero's cards is owned yet, and the number needed
    // after the slash is left open.
    EXPECT_TRUE(label(first, "_upgradeText").starts_with("Hero cards: 0/"));
    EXPECT_EQ(label(first, "_levelText"), "Takes the hero to level 5");
}

// Two of the three options are bought before the window opens, so b is the only one left to sell
// and its purchase must end the window.
TEST_F(OfferPackWindowTest, AnOptionBoughtBeforeShowsSoAndTheLastPurchaseClosesTheWindow) {
    const Ptr<OfferData> data = pack();
    data->options->at("a")->is_buyed = 1;
    data->options->at("c")->is_buyed = 1;
    const Ref<OfferPackWindow> window = open(data);
    EXPECT_TRUE(shown(window->cards().at("a"), "_gotIt"));
    EXPECT_FALSE(shown(window->cards().at("a"), "_activeLayout"));
    EXPECT_TRUE(shown(window->cards().at("b"), "_activeLayout"));
    // The purchase is reported to the window directly, by the option's key, without going through
    // the server or the store.
    window->onPurchaseComplete("b");
    waitForInterface();
    EXPECT_EQ(topWindowName(), "");
    // The window must close once, even though finishing the last option could be noticed in more
    // than one place.
    EXPECT_EQ(countLogged("Close OfferPackWindow"), 1);
}

// Refusing for good is a request to the server, and the window may close only on its answer. A
// refused request leads to a message and leaves the window usable, so that the player can press
// again.
TEST_F(OfferPackWindowTest, ALastChanceHasNoCloseButtonAndItsRefusalIsForGood) {
    const Ref<OfferPackWindow> window = open(pack(", 'is_last_chance': 1"));
    EXPECT_FALSE(objectAt("OfferPackWindow")->findDescendant("_closeButton")->activeSelf());
    const Ref<GridLayoutGroup> grid = objectAt("OfferPackWindow/_packContent")->getComponent<GridLayoutGroup>();
    EXPECT_LT(grid->cellSize().y, 920) << "the cards make room for the refusal";
    // A refusal is told, and the window stays for another try.
    tap("OfferPackWindow/_denyForeverButton");
    server().refuse("offer_disable", "not_now");
    waitForInterface();
    EXPECT_TRUE(showsText("That did not go through. Try again."));
    // The message lies over the offer and has to be dismissed before the button beneath can be
    // pressed again.
    tap("MessageBoxWindow/okButton");
    waitForInterface();
    EXPECT_EQ(topWindowName(), "OfferPackWindow");
    tap("OfferPackWindow/_denyForeverButton");
    // The refused attempt counts as well: one request for each of the two presses.
    EXPECT_EQ(server().requests("offer_disable").count(), 2);
    EXPECT_EQ(server().lastRequest("offer_disable")["args"]["id"], "crew");
    EXPECT_EQ(topWindowName(), "OfferPackWindow") << "until the server has taken it";
    server().answer("offer_disable");
    waitForInterface();
    EXPECT_EQ(topWindowName(), "");
    EXPECT_EQ(countLogged("Close OfferPackWindow"), 1);
}

TEST_F(OfferPackWindowTest, ACountdownThatStartsLaterStaysHiddenUntilThen) {
    // The delay is counted from started_at, which pack() sets to the present, so an hour on the
    // clock is enough to bring the countdown out. The window is looked up by its path, so the
    // returned reference is not needed.
    open(pack(", 'no_timer_duration': 3600"));
    EXPECT_FALSE(objectAt("OfferPackWindow")->findDescendant("_packDuration")->activeSelf());
    advance(3600 * 1000);
    runFrames(2);
    EXPECT_TRUE(objectAt("OfferPackWindow")->findDescendant("_packDuration")->activeSelf());
}

TEST_F(OfferPackWindowTest, ACountdownStartsAtItsMomentAndNotAtTheNextWholeSecond) {
    advance(600); // the server's now falls between two whole seconds
    // Taken before the window opens, since opening may use up time. The pack starts in the current
    // second and waits one more, so its countdown is due at this second exactly.
    const std::int64_t start = service<IServerTime>()->nowTimestamp() + 1;
    open(pack(", 'no_timer_duration': 1"));
    // What is left after opening. If start is 1001 and opening has brought the clock to 1000750
    // ms, 250 ms remain.
    const std::int64_t left = start * 1000 - service<IServerTime>()->now().unixMilliseconds();
    // Had opening run past the start, the hidden state checked next could not be seen at all, so
    // the test stops here instead of misleading.
    ASSERT_GT(left, 0);
    EXPECT_FALSE(objectAt("OfferPackWindow")->findDescendant("_packDuration")->activeSelf());
    advance(left);
    runFrames(1);
    EXPECT_TRUE(objectAt("OfferPackWindow")->findDescendant("_packDuration")->activeSelf());
}

} // namespace
} // namespace tw

namespace tw {
namespace {

/// A one-item or chest offer opened by its presenter, priced by the device's store.
class OfferWindowTest : public StoreTest {
protected:
    // Hands the store binding a product for each item in the store's configuration. An offer needs
    // its product to be listed there, as its window closes at once otherwise, so this has to
    // happen before a test opens one.
    OfferWindowTest() {
        StringMap<bool> products;
        for (const std::string& id : service<IStoreConfigReader>()->getConfig()->items.keys()) {
            products.set(id, false);
        }
        service<IStoreBinding>()->fetchProducts(products, {});
    }

    // A fresh record on each call, starting now and lasting an hour. Its own type is chest, but
    // the window is chosen by the type given to open(), so the same record serves for the one-item
    // window too.
    static Ptr<OfferData> salvage() {
        return MergeObjectUtility::asObject<OfferData>(Json::parse(
            "{'id': 'offer_salvage', 'ident': 'salvage', 'type': 'chest', 'product_id': 'tidewell.offer_salvage.5', "
            "'duration': 3600, 'started_at': " +
            std::to_string(service<IServerTime>()->nowTimestamp()) +
            ", 'rewards': [['premium', 300]], 'client': {'picture': 'chest', 'discount_rate': 25, 'title_loc': "
            "'offer/start_chest/title'}}"));
    }

    /// Unsettled, the window is still in the first moments that guard it against stray taps.
    Ptr<OfferPresenter> open(const Ptr<OfferData>& data, OfferPresenter::Types type, bool settled = true) {
        const Ptr<OfferPresenter> presenter = IoCHelper::instantiate<OfferPresenter>(data);
        presenter->showView(type, false, "widget");
        if (settled) {
            waitForInterface();
        }
        return presenter;
    }

    // Meant for the Chest and Simple types. The power-up has a window of its own,
    // OfferPowerUpWindow, and its tests take the name from topWindowName() or write it out.
    static std::string windowOf(OfferPresenter::Types type) {
        return type == OfferPresenter::Types::Chest ? "OfferChestWindow" : "OfferWindow";
    }

    std::string ribbonText(OfferPresenter::Types type) const {
        const Ref<SceneObject> ribbon = objectAt(windowOf(type) + "/_splashGo")->findDescendant("_splashText");
        return ribbon ? ribbon->getComponent<Text>()->text() : std::string();
    }
};

// Shows the same record twice for each type. The default ribbon is written to the record, so a
// second showing has to find it there and must not add another.
TEST_F(OfferWindowTest, TheDefaultRibbonIsTheKindsOwnAndStaysOneOnTheRecord) {
    struct Case {
        OfferPresenter::Types type;
        SplashColorSet color;
        std::string text;
    };
    // The chest comes first: only a current offer marks itself seen, and a chest must not.
    for (const Case& kind :
         {Case{OfferPresenter::Types::Chest, SplashColorSet::Warning,
               "<line-height=100%><size=42>ONE-TIME \n OFFER!</size>"},
          Case{OfferPresenter::Types::Simple, SplashColorSet::Action, "<size=+20>25%\n<size=-10>OFF!"}}) {
        SCOPED_TRACE(windowOf(kind.type));
        const Ptr<OfferData> data = salvage();
        // The record is made outside this loop on purpose: a new one for each showing would hide a
        // ribbon added twice.
        for (int showing = 0; showing < 2; ++showing) {
            const Ptr<OfferPresenter> presenter = open(data, kind.type);
            ASSERT_EQ(topWindowName(), windowOf(kind.type));
            ASSERT_EQ(data->client->splashes.count(), 1) << "a second showing adds a second ribbon";
            EXPECT_EQ(data->client->splashes[0]->color, kind.color);
            // For the one-item window the figure comes from the record's discount_rate of 25; the
            // chest's text carries no discount.
            EXPECT_EQ(data->client->splashes[0]->text, kind.text);
            // One ribbon on the record must also be one ribbon on screen.
            EXPECT_EQ(objectAt(windowOf(kind.type) + "/_splashGo")->getComponentsInChildren<OfferSplash>().count(), 1);
            // The offer look draws diamonds as the shop's diamond pack.
            const Ref<RewardItem> diamonds =
                objectAt(windowOf(kind.type) + "/_primaryInventory")
                    ->getComponentsInChildren<RewardItem>()
                    .find([](const Ref<RewardItem>& item) { return item->type == Recompense::premium; });
            ASSERT_TRUE(diamonds);
            EXPECT_TRUE(diamonds->image()->sprite()->name().ends_with("gold_pack_1"));
            const Ptr<OfferSaveData> seen = service<IOfferModel>()->userSeenOffer();
            // Both sides are truth values: for the chest there must be no seen record with this
            // id, for the one-item offer there must be one. With the order reversed, the mark left
            // by the one-item offer would make the chest's check fail.
            EXPECT_EQ(seen && seen->shownOfferId == "offer_salvage", kind.type == OfferPresenter::Types::Simple);
            advance(600);
            presenter->close();
            waitForInterface();
            EXPECT_EQ(topWindowName(), "");
        }
    }
}

// The old price's sticker, tilted over the buy button's top, reached up into the countdown's figures, in the one-item
// window and, where the sticker stands higher, in the power-up's.
TEST_F(OfferWindowTest, TheOldPricesStickerStaysBelowTheCountdown) {
    const std::string started = std::to_string(service<IServerTime>()->nowTimestamp());
    const Ptr<OfferData> powerUp = MergeObjectUtility::asObject<OfferData>(Json::parse(
        "{'id': 'power_up_nalu', 'ident': 'power_up_nalu', 'type': 'power_up', 'product_id': "
        "'tidewell.offer_power_nalu.5', 'rewards': [['level_up', 'nalu', 60]], 'duration': 86400, 'started_at': " +
        started +
        ", 'client': {'icon': 'hero_pack', 'picture': 'hero_pack', 'discount_rate': 50, 'title_loc': "
        "'offer/power_up/title'}}"));
    // Each record is opened with the type whose window it is to test. Both carry a discount, 25
    // and 50, because the sticker is there only for an offer sold below its old price.
    const std::pair<Ptr<OfferData>, OfferPresenter::Types> offers[] = {{salvage(), OfferPresenter::Types::Simple},
                                                                       {powerUp, OfferPresenter::Types::PowerUp}};
    for (const auto& [data, type] : offers) {
        const Ptr<OfferPresenter> presenter = open(data, type);
        const std::string window = topWindowName();
        SCOPED_TRACE(window);
        const Ref<SceneObject> sticker = objectAt(window + "/_buyButton_affordable")->findDescendant("Sale");
        ASSERT_TRUE(sticker && sticker->activeInHierarchy()) << "the offer is sold at a discount";
        const Rect countdown = shownBoxOf(*objectAt(window + "/TimerRow/_duration")->getComponent<Text>());
        // Heights grow upwards: the sticker's top edge may touch the countdown's bottom edge but
        // not pass it.
        EXPECT_LE(RectTransform::of(sticker)->screenRect().yMax(), countdown.yMin());
        presenter->close();
        waitForInterface();
    }
}

// The level that a power-up's cards reach is written under their tile, wider than it: under the first tile of the
// row it reached out over the panel's edge, in English as in the longer words of French or Turkish.
TEST_F(OfferWindowTest, ThePowerUpsLevelLineStaysUnderItsRowInEachLanguageAndShape) {
    // The hero is pushed to the player as available before any of the windows opens, and a frame
    // runs so that the client has taken it in.
    server().push("heroes_update", "{'heroes': {'+by_id': {'nalu': {'id': 'nalu', 'l': 5, 'status': 'available'}}}}");
    runFrames();
    // The panel puts the level-up first, whatever the offer's order.
    const Ptr<OfferData> powerUp = MergeObjectUtility::asObject<OfferData>(Json::parse(
        "{'id': 'power_up_nalu', 'ident': 'power_up_nalu', 'type': 'power_up', 'product_id': "
        "'tidewell.offer_power_nalu.5', 'rewards': [['enhancement', 'nalu', 1], ['inventory', 'gem_ruby:1', 1], "
        "['gold', 500], ['level_up', 'nalu', 60]], 'duration': 86400, 'started_at': " +
        std::to_string(service<IServerTime>()->nowTimestamp()) +
        ", 'client': {'icon': 'hero_pack', 'picture': 'hero_pack', 'title_loc': 'offer/power_up/title'}}"));
    // From narrow to wide: about 1.33, 1.78 and 2.17 times as wide as high.
    const std::pair<int, int> shapes[] = {{1024, 768}, {1280, 720}, {1560, 720}};
    const List<std::string> locales = service<ILocalization>()->finishedLocales();
    // With a single language the loop would pass without testing what longer words do to the line.
    ASSERT_GT(locales.count(), 1);
    for (const std::string& locale : locales) {
        // The language is set before the window opens, so that the window is built with its texts.
        // The screen is then resized under the open window, which must lay itself out anew.
        service<ILocalization>()->setLocale(locale, false, true);
        const Ptr<OfferPresenter> presenter = open(powerUp, OfferPresenter::Types::PowerUp);
        const Ref<SceneObject> row = objectAt("OfferPowerUpWindow/_primaryInventory");
        const Ref<SceneObject> caption = objectAt("OfferPowerUpWindow/RewardItemLevelUpComment");
        for (const auto& [width, height] : shapes) {
            resizeScreen(width, height);
            runFrames();
            SCOPED_TRACE(format("{0} at {1}x{2}", locale, width, height));
            const Rect line = shownBoxOf(*caption->getComponentInChildren<Text>());
            const Rect bounds = RectTransform::of(row)->screenRect();
            // Both ends are checked, as a line centred under a tile at the row's edge could stick
            // out on either side. The 1 allows for rounding.
            EXPECT_GE(line.xMin(), bounds.xMin() - 1);
            EXPECT_LE(line.xMax(), bounds.xMax() + 1);
        }
        presenter->close();
        waitForInterface();
    }
}

// Covers two rules of time: a chest window ignores its close button at first, and an open window
// goes away when its offer ends. The second is tried on the one-item window with the same record.
TEST_F(OfferWindowTest, AChestOfferKeepsItsFirstMomentsAndClosesWhenItsTimeRunsOut) {
    const Ptr<OfferData> data = salvage();
    open(data, OfferPresenter::Types::Chest, false);
    runSeconds(1);
    tap("OfferChestWindow/_closeButton");
    runSeconds(0.2f);
    EXPECT_EQ(topWindowName(), "OfferChestWindow") << "a tap meant for the window beneath closed it";
    waitForInterface();
    // The same tap as before now closes the window, which shows that the guard had held it back
    // and not a button that does nothing.
    tap("OfferChestWindow/_closeButton");
    waitForInterface();
    EXPECT_EQ(topWindowName(), "");

    open(data, OfferPresenter::Types::Simple);
    // The record started before the chest was shown, so a further full duration of 3600 seconds
    // surely passes its end.
    advance(3600 * 1000);
    runFrames(2);
    waitForInterface();
    EXPECT_EQ(topWindowName(), "") << "the window outlived its offer";
}

// Takes a whole sale through both windows, because they end differently: the chest closes by
// itself, while the one-item window stays with its goods and must not sell them again.
TEST_F(OfferWindowTest, ABoughtOneItemOfferStaysOpenAndSellsNoMoreWhereAChestCloses) {
    for (const OfferPresenter::Types type : {OfferPresenter::Types::Simple, OfferPresenter::Types::Chest}) {
        SCOPED_TRACE(windowOf(type));
        const Ptr<OfferPresenter> presenter = open(salvage(), type);
        advance(1600);
        tap(windowOf(type) + "/_buyButton_affordable");
        // The sale is walked through in its own order: the offer request at the server, the
        // payment request over HTTP, then the store's report through the bridge. The tick after
        // each reply lets the client act on it before the next one is given.
        server().answer("offer_request");
        tick();
        http().answer("/social/payment/request", 200, "{}");
        tick();
        // The product id has to be the one in salvage(), since it ties the store's report to the
        // offer on sale.
        _bridge->onPurchased("t1", "tidewell.offer_salvage.5", "");
        waitForInterface();
        // Asked of the presenter and not of the window, so it holds for the chest too, whose
        // window is gone by now.
        EXPECT_TRUE(presenter->hasPurchased());
        if (type == OfferPresenter::Types::Chest) {
            EXPECT_EQ(topWindowName(), "");
            continue;
        }
        ASSERT_TRUE(topWindowName().starts_with("OfferWindow")) << "the goods are shown where they were bought";
        EXPECT_FALSE(canTap("OfferWindow/_buyButton_affordable"))
            << "a second tap would pay for a sale the server refuses";
        presenter->close();
        waitForInterface();
    }
}

/// Keeps every statistics event that the client sends, by its type and the fields' plain names.
struct RecordedStats : IStat {
    // In the order of sending, which the funnel test relies on.
    List<std::pair<std::string, Json>> events;

    // A field's name is cut at its first slash, so "step/x" would be kept as "step"; a name
    // without a slash stays whole, as find() then gives npos and substr() takes everything. The
    // field groups are not recorded.
    void sendEvent(StatEvent statEvent, const List<FieldGroups>&) override {
        Json fields = Json::object();
        for (const EventField& field : statEvent.customFields) {
            fields.set(field.fieldName.substr(0, field.fieldName.find('/')), field.value);
        }
        events.push_back({statEvent.type, std::move(fields)});
    }
    void setProject(const std::string&) override {}

    // Picks the shop_funnel events out of the record and returns copies of their fields, still in
    // the order of sending, so a test may rearrange the list.
    List<Json> funnel() const {
        List<Json> steps;
        for (const auto& [type, fields] : events) {
            if (type == "shop_funnel") {
                steps.push_back(fields);
            }
        }
        return steps;
    }
};

// A one-item offer reports its opening, each press of its button, the purchase it starts and its closing, each with
// the item's id and the offer's type, and the time on screen from the moment it was filled.
TEST_F(OfferWindowTest, TheOneItemFunnelCountsOpeningPressPurchaseAndClosing) {
    const auto stats = make<RecordedStats>();
    // Replaced before the presenter is made, so that the opening is recorded as well.
    ioc().replace<IStat>(stats);
    const Ptr<OfferPresenter> presenter = open(salvage(), OfferPresenter::Types::Simple);
    advance(2000);
    tap("OfferWindow/_buyButton_affordable");
    advance(1000);
    presenter->close();
    waitForInterface();

    // The press and the purchase it starts are reported within the one tap, the pay check first.
    List<Json> steps = stats->funnel();
    // The count is settled first because the lines below reach for fixed places in the list.
    ASSERT_EQ(steps.count(), 4);
    // The two may arrive in either order, so they are brought into one: after this, place 1 holds
    // the press and place 2 the purchase, which the time checks below count on.
    if (steps[1]["step"].asString() == "yes_click") {
        std::swap(steps[1], steps[2]);
    }
    ASSERT_EQ(steps.map([](const Json& step) { return step["step"].asString(); }),
              (List<std::string>{"offer_open", "buy_click", "yes_click", "offer_closed"}));
    for (const Json& step : steps) {
        SCOPED_TRACE(step.dump());
        EXPECT_EQ(step["deal_id"].asString(), "offer_salvage");
        // This is the record's type, which salvage() sets to chest, and not the kind of window
        // that the offer was opened in.
        EXPECT_EQ(step["offer_ident"].asString(), "chest") << "the offer's type";
        EXPECT_EQ(step["window_id"].asString(), "OfferWindow");
        EXPECT_EQ(step["category"].asString(), "offer");
        EXPECT_EQ(step["is_available"].asInt(), 1);
        EXPECT_FALSE(step.contains("option"));
    }
    // Time on screen is counted from the opening, so the opening itself has none to report.
    EXPECT_FALSE(steps[0].contains("time_on_screen"));
    // Counted from the filling of the window, before its appearing had run.
    EXPECT_GE(steps[1]["time_on_screen"].asDouble(), 2);
    // Only the difference is exact: opening took an unmeasured while, but 1000 ms were let pass
    // between press and closing. The 0.1 leaves room for the frames in between.
    EXPECT_NEAR(steps[3]["time_on_screen"].asDouble() - steps[1]["time_on_screen"].asDouble(), 1, 0.1);
    EXPECT_EQ(stats->events.countIf([](const auto& event) { return event.first == "client_ui"; }), 1)
        << "a press also reports the offer's purchase button";
}

// An offer whose product the store's catalogue does not list can never be sold: the window closes at once, told to
// nobody as an opening and not remembered as seen.
TEST_F(OfferWindowTest, AnOfferWhoseProductTheCatalogueDoesNotListClosesUnseen) {
    const auto stats = make<RecordedStats>();
    ioc().replace<IStat>(stats);
    const Ptr<OfferData> data = salvage();
    // Everything else in the record is as in the tests where it opens, so the missing product
    // alone must be what closes it.
    data->product_id = "tidewell.offer_unlisted.5";
    const Ptr<OfferPresenter> presenter = open(data, OfferPresenter::Types::Simple);
    expectError("failed to obtain offer product!!!");
    EXPECT_TRUE(gui()->getAllWindows<OfferWindow>().empty());
    EXPECT_FALSE(presenter->isOpen());
    // The recorder took the place of the real statistics before the offer was opened, so an
    // opening that was sent would be found here.
    EXPECT_FALSE(stats->funnel().any([](const Json& step) { return step["step"].asString() == "offer_open"; }));
    EXPECT_FALSE(service<IOfferModel>()->userSeenOffer());
}

// Every chest offer reaches the player this way: a chest that starts while the game is idle opens at once and counts
// as shown; one that starts while a chest window is open, or while the game is busy, opens nothing.
TEST_F(OfferWindowTest, AChestThatStartsAtAnIdleMomentOpensOnceAndABusyGameShowsNone) {
    // Stands in for the game's own judgement of whether it is idle, so that the test can switch it
    // by hand.
    const auto watcher = make<IdleWatcher>();
    watcher->idle = true;
    const Ptr<IOfferModel> offers = service<IOfferModel>();
    // Made before the first offer arrives, because it reacts to a chest that starts while it is
    // watching.
    const auto chestWatcher =
        make<OfferChestWatcher>(offers, service<IPlayerState>(), service<IEventDispatcher>(), watcher);
    // Pushes a chest offer that starts now, as the server would. A new ident each time makes it a
    // new offer and not an update of the one before.
    const auto start = [&](const std::string& ident) {
        const std::string now = std::to_string(service<IServerTime>()->nowTimestamp());
        server().push("start_chest_offer",
                      "{'offers': {'chest': {'" + ident + "': {'id': '" + ident + "', 'ident': '" + ident +
                          "', 'type': 'chest', 'product_id': 'tidewell.offer_start_chest.3', 'duration': 3600, "
                          "'started_at': " +
                          now +
                          ", 'rewards': [['premium', 300]], 'client': {'picture': 'chest', 'title_loc': "
                          "'offer/start_chest/title'}}}}}");
        waitForInterface();
    };
    start("first");
    EXPECT_EQ(gui()->getAllWindows<OfferChestWindow>().count(), 1);
    EXPECT_FALSE(offers->hasChestOffer()) << "the chest shown is not marked seen";
    EXPECT_EQ(offers->getChestOfferData(), nullptr);

    // The game still counts as idle here, so the open chest window is the only thing that can hold
    // the second one back.
    start("second");
    EXPECT_EQ(gui()->getAllWindows<OfferChestWindow>().count(), 1) << "a second chest window over the first";
    // Closed so that no chest window stands in the way of the third offer, which leaves the busy
    // game as the only reason for it not to open.
    gui()->getAllWindows<OfferChestWindow>().front()->close(true, false);
    waitForInterface();

    watcher->idle = false; // as while the input is blocked
    start("third");
    EXPECT_TRUE(gui()->getAllWindows<OfferChestWindow>().empty());
    EXPECT_TRUE(offers->hasChestOffer()) << "it waits for a later start that finds the game idle";
    // The test made this watcher itself, so it also has to end it.
    chestWatcher->Dispose();
}

} // namespace
} // namespace tw
