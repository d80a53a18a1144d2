/*
 * Checks the interface helpers: text, number and colour formatting, prices, localized labels and
 * fonts, pooled objects and scroll positions. The plain formatting cases call the helpers
 * directly, while the others build small scenes from inline YAML, mostly under the global canvas,
 * and compare what the objects hold afterwards. Frames are run where a helper or a component does
 * its work over time. Steps within a test build on one another, since the locale, the font
 * settings, the logged errors and the spawned objects carry over from one step to the next.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/Locale.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/gui/core/loader/Pool.h"
#include "game/gui/core/localized/GUIFontLocalized.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/gui/core/utils/MathHelper.h"
#include "support/game/ScreenTest.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

class InterfaceHelpersTest : public ScriptedScreenTest {
protected:
    // Objects are parented to the global canvas, so that sizes, layout and drawing work as for
    // real interface elements.
    Ref<SceneObject> show(std::string_view yaml) { return spawn(yaml, GUICanvasGlobalContainer::globalCanvas()); }

    // Searches at any depth below the root. The name must exist there, as the result is used
    // without a null check.
    static Ref<Text> labelOf(const Ref<SceneObject>& root, std::string_view name) {
        return root->findDescendant(name)->getComponent<Text>();
    }
};

} // namespace

TEST(InterfaceFormats, NumbersAndDurations) {
    using namespace GUIUtils;
    // Digits are grouped in threes from the right, and a minus sign stays outside the grouping.
    for (const auto& [number, shown] : std::initializer_list<std::pair<std::int64_t, const char*>>{
             {0, "0"}, {999, "999"}, {-12345, "-12 345"}, {1234567890, "1 234 567 890"}}) {
        EXPECT_EQ(formatNumber(number), shown);
    }
    // With the second argument true, grouping stops at six digits: 99999 is still split, 100000 is
    // written in one piece.
    EXPECT_EQ(formatNumber(99999, true), "99 999");
    EXPECT_EQ(formatNumber(100000, true), "100000");
    // Zero has no Roman form and adds an empty string, so the expected text is XIV followed
    // directly by XCIX.
    EXPECT_EQ(ToRoman(0) + ToRoman(14) + ToRoman(99), "XIVXCIX");
    // A duration is one number and one unit, less a second: 7 * 86400 - 1 = 604799 and 15 * 60 - 1
    // = 899. Two units together, a unit without a number and an empty string all give -1.
    for (const auto& [date, seconds] : {std::pair("7D", 604799), {"15m", 899}, {"1h30m", -1}, {"D", -1}, {"", -1}}) {
        EXPECT_EQ(lightConvertDate(date), seconds) << date;
    }
    // Channels are cut, not rounded: 0.5 * 255 = 127.5 becomes 7F, where rounding would give 80.
    // The alpha that is not given counts as full and is written as FF.
    EXPECT_EQ(colorToHex({0.5f, 0.5f, 0.5f}), "7F7F7FFF");
    // Either prefix is accepted, letter case does not matter, and a missing alpha equals FF.
    EXPECT_EQ(hexToColor("0xffd87b"), hexToColor("#FFD87BFF"));
    // The three-digit short form is refused, not expanded.
    EXPECT_THROW(hexToColor("fff"), Error);
    // White space may pad any pair; alpha comes only from an eighth digit.
    EXPECT_EQ(hexToColor(" f80 0"), hexToColor("0f8000"));
    EXPECT_EQ(hexToColor("34b000ff"), hexToColor("#34B000"));
    // The last pair is a space and an 8, which reads as 8. In the next case the seventh digit
    // stands alone, so it is ignored and alpha stays full.
    EXPECT_FLOAT_EQ(hexToColor("D00000 8").a, 8 / 255.0f);
    EXPECT_FLOAT_EQ(hexToColor("D000001").a, 1.0f);
    EXPECT_FLOAT_EQ(hexToColor("#D0000080").a, 128 / 255.0f);
    EXPECT_THROW(hexToColor("ff  00zz"), Error);
}

// White stands for "no colour of its own" and is swapped for the header blue. The comparison has a
// tolerance: a red channel 0.000001 below 1 still counts as white, while 0.999 is kept as given,
// as is any other colour tried here.
TEST_F(InterfaceHelpersTest, AWhiteTitleTakesTheHeadersBlueEvenWhenItsWhiteIsAHairOff) {
    const Ref<Image> plate = show("{Image: {}}")->getComponent<Image>();
    const Color blue = GUIConstant::HeadersColors[1];
    for (const auto& [given, shown] : {std::pair(Color::white(), blue),
                                       {Color(1 - 1e-6f, 1, 1, 1), blue},
                                       {Color(0.999f, 1, 1, 1), Color(0.999f, 1, 1, 1)},
                                       {GUIConstant::DifficultyColors[0], GUIConstant::DifficultyColors[0]}}) {
        GUIUtils::updateTitleColor(plate, given);
        EXPECT_EQ(plate->color(), shown) << given.r;
    }
}

TEST_F(InterfaceHelpersTest, PricesRentsAndStashes) {
    // The old price is the current one divided by what the discount leaves: 4.99 / 0.5 = 9.98,
    // shown as 10.00. The currency sign keeps the place it has in the given text.
    EXPECT_EQ(MathHelper::getBeforeDiscountFormatedPrice("$4.99", 4.99f, 50), "$10.00");
    // A discount of 100 leaves nothing to divide by, so there is no old price to show. A text
    // without an amount, with a price of 0, gives none either.
    EXPECT_FALSE(MathHelper::getBeforeDiscountFormatedPrice("$4.99", 4.99f, 100));
    EXPECT_FALSE(MathHelper::getBeforeDiscountFormatedPrice("free", 0, 50));
    // In the player's language, as the store beside it writes the price, whatever the device's is.
    service<ILocalization>()->setLocale(Locale::German, false, false);
    EXPECT_EQ(MathHelper::getBeforeDiscountFormatedPrice("4,99\u00A0$", 4.99f, 50), "10,00\u00A0$");
    const RentPrice rent = MathHelper::getRentRange(100, {1, 0.5f, 0.01f, 1, 2});
    EXPECT_EQ(std::pair(rent.rentMin, rent.rentMax), std::pair(11, 21));
    EXPECT_EQ(MathHelper::captureStashValue(1000, 100, 2, 0.1f), 186);
    // Only the second argument differs from the call above, and at 0 it brings the whole result
    // down to 0.
    EXPECT_EQ(MathHelper::captureStashValue(1000, 0, 2, 0.1f), 0);
}

// Follows label texts through their sources: keys in the template, keys by state in a JSON file,
// and a part of a key injected by code. The file is written before the scene is spawned, because
// the component reads it while loading.
TEST_F(InterfaceHelpersTest, LabelsTakeTheirKeysFromTheTemplateAndItsFile) {
    service<IWritableStorage>()->writeText(
        "localization-objects/sample.json",
        R"({"late": {"Stated": "#empty", "Lone": "loading/done", "Nobody": "x"}, "broken": [1]})");
    // Set before the spawn, since this error is logged again whenever the labels are translated,
    // not just once.
    tolerateErrors("for state '' for 'Lone'");
    const Ref<SceneObject> root = show(R"(
        fill: true
        GUILocalized: {file: sample.json}
        children:
          - {name: Plain, use: Kit/BodyText, active: false, loc: loading/done}
          - {name: Stated, use: Kit/BodyText, loc: {default: loading/done, NoGold: message/reconnect_button}}
          - {name: Injected, use: Kit/BodyText, loc: "interface/{0}"}
          - {name: Lone, use: Kit/BodyText})");
    // The file names an object that the scene does not have. That entry is reported and the other
    // entries of the same state still work, as the translation of Lone shows below.
    expectError("no loc target <Nobody>");
    // A label whose only key belongs to a named state has no text of its own until code asks for that state, and
    // every pass over the labels says so.
    EXPECT_GE(countLogged("localization path for state '' for 'Lone'"), 1);
    // A state must map object names to keys; an array in its place is reported and skipped.
    expectError("incorrect item format for key <broken>");
    const Ref<GUILocalized> localized = root->getComponent<GUILocalized>();
    const Ref<Text> stated = labelOf(root, "Stated");

    EXPECT_EQ(labelOf(root, "Plain")->text(), "Ready to sail!");
    EXPECT_EQ(stated->text(), "");
    EXPECT_EQ(labelOf(root, "Lone")->text(), "");
    // The same label that was empty a moment ago gets its text once the state holding its key is
    // asked for.
    EXPECT_EQ(localized->translate("late", labelOf(root, "Lone"))->text(), "Ready to sail!");
    EXPECT_EQ(localized->localized(Ref<Text>()), "") << "no target is logged, never thrown";
    // The name in the message is empty because the target was null.
    expectError("missing localization info for game object ''");
    EXPECT_EQ(localized->translate("NoGold", stated)->text(), "Reconnect");
    // The file gives this label the #empty entry for the state, which clears the text that the
    // previous state left.
    EXPECT_EQ(localized->translate("late", stated)->text(), "");
    // The argument fills the {0} of the template's key, making interface/tap_to_skip, and that key
    // is then looked up.
    EXPECT_EQ(localized->translate(labelOf(root, "Injected"), "tap_to_skip")->text(), "Double-tap to skip");

    // No label is translated by hand here: the change of locale alone has to reach them.
    service<ILocalization>()->setLocale("ru_RU", true, true);
    EXPECT_EQ(labelOf(root, "Plain")->text(), service<ILocalization>()->localizedOrKey("loading/done"));
    // Needed beside the check above, which would also pass if both sides had stayed in English.
    EXPECT_NE(labelOf(root, "Plain")->text(), "Ready to sail!");

    // The locale is still ru_RU, so the expected text comes from the service and not from an
    // English literal.
    const Ref<SceneObject> unfiled =
        show("{GUILocalized: {file: missing.json}, children: [{name: Plain, use: Kit/BodyText, loc: loading/done}]}");
    expectError("Error during load from file <localization-objects/missing.json>: empty json");
    EXPECT_EQ(labelOf(unfiled, "Plain")->text(), service<ILocalization>()->localizedOrKey("loading/done"))
        << "the template's own keys still work";
}

// Each update must start from the look the template gave, not from the current one. Otherwise
// sizes and outlines would be scaled again with each update, and going back to a locale without
// settings could not restore them.
TEST_F(InterfaceHelpersTest, FontsFollowTheLocaleFromTheTemplatesOwnLook) {
    const Ref<SceneObject> root = show(R"(
        fill: true
        GUIFontLocaleUpdater: {}
        children:
          - {name: Plain, use: Kit/TitleText, Text: {richText: false, fontSize: 27.8}}
          - {name: Rich, use: Kit/BodyText, Text: {italic: true, outlineWidth: 4, outlineColor: "#0B2B2A"}})");
    const Ref<Text> plain = labelOf(root, "Plain");
    const Ref<Text> rich = labelOf(root, "Rich");
    // Taken before the locale changes, as it is both the key of the font pair and the font
    // expected on the way back.
    const Ptr<Font> title = plain->font();
    // The body font's bytes are registered under the ru_RU folder, so the name Paired can be
    // resolved for that locale.
    addContent({{"Fonts/ru_RU/Paired.font.yaml", Assets::findFile("Fonts/Body.font.yaml")->bytes()}});
    // Plain text finds its font through the pairs, rich text through font_RichText. The group has
    // to be in the settings before the locale is set, since the labels look it up while they
    // update.
    const auto group = make<FontsLocalizationSettingsGroup>();
    group->locals = {"ru_RU"};
    group->fontSize = 1.5f;
    group->fontPairs = {{title, "Paired"}};
    group->font_RichText = "Paired";
    group->richTextItalicPossible = false;
    GUIConstant::settings()->fontLocalizationSettings.push_back(group);

    // A change of locale forces two updates.
    service<ILocalization>()->setLocale("ru_RU", true, true);
    EXPECT_EQ(plain->font()->name(), "Paired");
    EXPECT_EQ(plain->fontSize(), 40) << "27.8 is taken as 27, and 40.5 goes to the even 40";
    EXPECT_FALSE(rich->italic());
    EXPECT_EQ(rich->font()->name(), "Paired");
    // The outline grows with the font: 4 * 1.5 = 6.
    EXPECT_EQ(rich->outlineWidth(), 6);
    // A ribbon may colour the outline; the locale's font keeps the template's.
    rich->setOutlineColor(Color::white());
    rich->getComponent<GUIFontLocalized>()->update(true);
    EXPECT_EQ(rich->outlineColor(), Color::rgb(0x0B2B2A));
    // Still 6 after another forced update; scaling the current width would have given 9.
    EXPECT_EQ(rich->outlineWidth(), 6);

    group->font_RichText = "Missing";
    // A font that cannot be found is logged, and the label keeps the one it had.
    rich->getComponent<GUIFontLocalized>()->update(true);
    EXPECT_FALSE(takeErrors().empty());
    EXPECT_EQ(rich->font()->name(), "Paired");

    // No group lists en_US, so each changed property returns to the template's value.
    service<ILocalization>()->setLocale("en_US", true, true);
    EXPECT_EQ(plain->font(), title);
    EXPECT_EQ(plain->fontSize(), 27) << "the template's size in whole points";
    EXPECT_TRUE(rich->italic());
    EXPECT_EQ(rich->outlineWidth(), 4);
}

TEST_F(InterfaceHelpersTest, TextsAreCutSplitAndOutlined) {
    const Ref<SceneObject> row = show(R"(
        fill: true
        children: [{name: Gold}, {name: Gem}, {name: Label, size: [300, 60], Text: {}}])");
    const Ref<Text> label = labelOf(row, "Label");

    label->setText("Бартоломью Чернобородый");
    // The text is too wide for the 300 of the label, so its end is replaced by dots, and the dots
    // have to fit in the width too.
    GUIUtils::CutTextWidth(label);
    EXPECT_THAT(label->text(), testing::AllOf(testing::StartsWith("Барт"), testing::EndsWith("...")));
    EXPECT_LE(label->preferredWidth(), 300);

    // The number in a placeholder is an index into the list, so 1 is Gem and 0 is Gold. The label
    // keeps the text before the first placeholder and a clone takes the "and" between them.
    // Nothing follows the last placeholder, so no further clone is made.
    GUIUtils::injectObjects(label, "Win{object:1}and{object:0}", {row->find("Gold"), row->find("Gem")});
    EXPECT_THAT(row->children().map([](const Ref<SceneObject>& child) { return child->name(); }),
                testing::ElementsAre("Label", "Gem", "Label(Clone)", "Gold"));

    label->setText("<epic>Mara</epic> joins");
    // The label loses its tags and a copy with the same letters is laid over it, hidden by alpha
    // except for the tagged part. Keeping the hidden letters in the copy keeps the visible ones in
    // line with the label.
    GUIUtils::updateEpicCopy(label);
    // Searched from the label itself, because the injection above left a sibling with the same
    // name in the row.
    const Ref<Text> copy = labelOf(label->object(), "Label(Clone)");
    EXPECT_EQ(label->text(), "Mara joins");
    EXPECT_EQ(copy->text(), "<alpha=#00><alpha=#FF>Mara<alpha=#00> joins");
    // The first call removed the tags, so this one finds nothing to highlight and switches the
    // copy off instead of leaving old text visible.
    GUIUtils::updateEpicCopy(label);
    EXPECT_FALSE(copy->object()->activeSelf());
}

TEST_F(InterfaceHelpersTest, EveryNamedSpriteAndMaterialExistsAndAPathIsNoName) {
    using namespace GUIConstant;
    for (const auto sprite :
         {SpriteGold, SpritePremium, SpritePlayerExp, SpriteBattlePoints, SpriteAutoBattlePoints, SpriteClanPoints,
          SpriteClanRating, SpriteTechPoints, SpriteTurnsCount, BattlePassPoints, SpriteVip, ButtonAction, ButtonClaim,
          ButtonInfo, ButtonLocked, ButtonRecharge, ButtonWarning}) {
        EXPECT_TRUE(sprite());
    }
    for (const auto material : {Materials::desaturated, Materials::grayscale, Materials::portrait,
                                Materials::portraitEpic, Materials::ribbonBack, Materials::gradient}) {
        // Each material is put on an image in the scene, so that the screenshot below has to draw
        // with it.
        show("{Image: {}}")->getComponent<Graphic>()->setMaterial(material());
        EXPECT_TRUE(material());
    }
    // Drawing compiles their shaders.
    screenshot();
    // An index below the range falls back to the base decoration rather than to null.
    EXPECT_EQ(getClanDecor(-1)->name(), "top_clan_base");
    EXPECT_EQ(getInventoryFrameSprite(3, "selected")->name(), "frame_3_selected");
    EXPECT_TRUE(getAvatar(DefaultAvatarName));
    // A name that holds path steps gives no sprite, even if a file lies there.
    EXPECT_FALSE(getAvatar("../check_icon_fail"));
}

// The camera and the canvases are optional. Without them the first frames must pass without an
// error; with them the camera is switched on and each canvas gets its sorting order.
TEST_F(InterfaceHelpersTest, ACanvasContainerSetsUpOnlyWhatItHolds) {
    const Ref<GUICanvasGlobalContainer> bare =
        spawn("{name: Bare, GUICanvasGlobalContainer: {}}")->getComponent<GUICanvasGlobalContainer>();
    runFrames(2);
    EXPECT_TRUE(bare->isActiveAndEnabled()) << "its first frame passed without a camera or canvases";

    // The single dot refers to the object itself, while _toppingContainer is not given in any
    // field and is found by its name.
    const Ref<SceneObject> held =
        spawn(R"({name: Held, Canvas: {}, GUICanvasGlobalContainer: {UICamera: Eye, _canvas: .},
        children: [{name: Eye, active: false, Camera: {}}, {name: _toppingContainer, Canvas: {}}]})");
    runFrames(2);
    EXPECT_TRUE(held->findDescendant("Eye")->activeSelf());
    EXPECT_EQ(held->getComponent<Canvas>()->sortingOrder(), static_cast<int>(GUIConstant::Sorting::GlobalCanvas));
    EXPECT_EQ(held->findDescendant("_toppingContainer")->getComponent<Canvas>()->sortingOrder(),
              static_cast<int>(GUIConstant::Sorting::BlockingObjects));
}

// An object can be returned through its own component or through the pool. Once returned it no
// longer counts as spawned, so returning it a second time throws.
TEST_F(InterfaceHelpersTest, APoolHandsBackWhatItWasGivenAndRefusesStrangers) {
    const Ref<SceneObject> row = show("{name: Row, size: 50}");
    const auto pool = make<Pool>(row, row->parent());
    const Ref<SceneObject> first = pool->Spawn();
    first->getComponent<PoolComponent>()->Unspawn();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_THROW(pool->Unspawn(first), Error);
    // The idle object is handed out first; with none left, the next call has to give a different
    // one.
    EXPECT_EQ(pool->Spawn(), first);
    EXPECT_NE(pool->Spawn(), first);
}

// A view 1000 wide over items 200 wide and 20 apart has two items left of its middle one, and the content moves so
// that the middle one is centred, but never so far that its end leaves the view's right edge.
TEST_F(InterfaceHelpersTest, ACarouselCentresOnItsMiddleItemWithinItsEnds) {
    const Ref<SceneObject> list = show(R"({size: [1000, 300], CarouselHorizontalScroller: {_content: Content},
        children: [{name: Content, size: [3000, 300], HorizontalLayoutGroup: {spacing: 20}}]})");
    // Only measured for its width; it is not a child of the carousel's content.
    const Ref<RectTransform> item = RectTransform::of(show("{size: [200, 100]}"));
    runFrames();
    const auto scroller = list->getComponent<CarouselHorizontalScroller>();
    const Ref<RectTransform> content = scroller->Content();
    EXPECT_EQ(GUIUtils::getCenterElementNumber(scroller, item), 2);
    // Items start every 220, so the middle one spans 440 to 640 and its centre, 540, lies 40 right
    // of the view's centre at 500. The move is relative, so -100 becomes -140. Content 1020 wide
    // may move by only 1000 - 1020 = -20.
    for (const auto& [width, x, shownX] : {std::tuple(3000.0f, 0.0f, -40.0f), {3000, -100, -140}, {1020, 0, -20}}) {
        content->setSizeOnAxis(0, width);
        content->setAnchoredPosition({x, 7});
        GUIUtils::scrollInitCallback(scroller, item);
        // The height of 7 must survive, as only the horizontal position is changed.
        EXPECT_EQ(content->anchoredPosition(), Vec2(shownX, 7)) << width << " wide from " << x;
    }
}

// A portrait 400 below the content's top, reaching 50 above and 60 below itself: its top is in view at a content y
// of 350 or less, its bottom (200 lower for a menu under it) while y plus the view's height reaches 460 (660).
TEST_F(InterfaceHelpersTest, AListScrollsJustFarEnoughToShowAPortrait) {
    const Ref<SceneObject> content = show("{size: [600, 2000], children: [{name: Portrait, size: 100}]}");
    const Ref<SceneObject> portrait = content->findDescendant("Portrait");
    portrait->transform()->setLocalPosition({0, -400, 0});
    const Ref<RectTransform> rect = RectTransform::of(content);
    struct Case {
        float y;
        float scrollHeight;
        bool isExtraMenu;
        bool topScroll;
        float shownY;
    };
    // From 400 the top is hidden, so y goes back to 350. At 100 with a height of 300 the view ends
    // at 400, so y moves on to 460 - 300 = 160. A view of 50 cannot hold the portrait, and the
    // bottom wins: 460 - 50 = 410. The last flag aligns the top even if the portrait is in view,
    // but not when its bottom would be cut off.
    for (const Case& scroll : std::initializer_list<Case>{{100, 600, false, false, 100},
                                                          {400, 600, false, false, 350},
                                                          {100, 300, false, false, 160},
                                                          {100, 500, false, false, 100},
                                                          {100, 500, true, false, 160},
                                                          {400, 50, false, false, 410},
                                                          {100, 600, false, true, 350},
                                                          {100, 300, false, true, 160}}) {
        // Set anew for each case, because the call moves the content. The x of 5 shows that only y
        // is touched.
        rect->setAnchoredPosition({5, scroll.y});
        GUIUtils::setScrollPortrateRect(portrait, rect, scroll.scrollHeight, scroll.isExtraMenu, {50, 60},
                                        scroll.topScroll);
        EXPECT_EQ(rect->anchoredPosition(), Vec2(5, scroll.shownY))
            << "from " << scroll.y << " in a view " << scroll.scrollHeight << " high, menu " << scroll.isExtraMenu
            << ", top " << scroll.topScroll;
    }
}

// The root stays off the screen while the element's size still changes, and comes back once a frame repeats it; an
// element destroyed on the way ends the wait and leaves the root where it was sent.
TEST_F(InterfaceHelpersTest, AnElementIsShownOnceItsSizeHolds) {
    const Ref<SceneObject> root = show("{size: 400, position: [30, 40], children: [{name: Element, size: 10}]}");
    const Ref<RectTransform> rootRect = RectTransform::of(root);
    const Ref<RectTransform> element = RectTransform::of(root->findDescendant("Element"));
    const Vec2 home = rootRect->anchoredPosition();
    // The destroying pass comes last, as it uses up the element and leaves the root away from
    // home.
    for (const bool destroyed : {false, true}) {
        int finished = 0;
        GUIUtils::waitSize(element, rootRect, Action<>([&finished] { ++finished; }));
        // No frame has run yet: the root is moved away within the call, so the unfinished layout
        // is never drawn in place.
        EXPECT_EQ(rootRect->anchoredPosition(), home + Vec2(10000, 10000));
        for (int frame = 1; frame <= 3; ++frame) {
            // In the first pass, frame 1 sets the width of 10 that the element already had, and
            // the wait still goes on. The size at the time of the call therefore does not count as
            // a repeat.
            element->setSizeDelta({10.0f * frame, 10});
            runFrames();
            EXPECT_EQ(finished, 0) << "frame " << frame;
        }
        if (destroyed) {
            element->object()->destroyNow();
        }
        runFrames(2);
        // The callback runs exactly once in both passes, so a caller waiting for it is not left
        // hanging when the element is gone.
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(rootRect->anchoredPosition(), destroyed ? home + Vec2(10000, 10000) : home);
    }
}

} // namespace tw
