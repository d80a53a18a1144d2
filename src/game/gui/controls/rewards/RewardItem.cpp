/*
 * Draws one reward entry and keeps it reusable. init comes first: it restores the look recorded
 * from the template, applies the style of the chosen Visual, and sets the icon, the background and
 * the tap handler. update then fills in the value, and the tier, frame and gear-up helpers add
 * extras on top. Since the next init takes these changes back, owners may alter whatever Look
 * records. Further down are the check-mark and level-up variants and the scaling of items in
 * offers.
 */
#include "game/gui/controls/rewards/RewardItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/libraries/GearTemplate.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/graphics/scenery/MaterialRandomizer.h"
#include "game/gui/core/style/GUISettings.h"

#include <algorithm>

namespace tw {

namespace {

constexpr float kTierTextSize = 36;

struct VisualStyle {
    float textSize;
    float iconScale;
    /// Negative keeps the template's.
    float iconWidth;
    float height;
};

VisualStyle styleOf(RewardItem::Visual visual) {
    switch (visual) {
    case RewardItem::Visual::Primary:
        return {RewardItem::PrimaryTextSize, 1.15f, 100, 100};
    case RewardItem::Visual::Secondary:
        return {RewardItem::SecondaryTextSize, 0.85f, 75, 60};
    default:
        return {RewardItem::NormalTextSize, 1, -1, 80};
    }
}

void setActive(ObjectArg part, bool active) {
    if (part) {
        part->setActive(active);
    }
}

// The icon's parent reserves the space for it, so the width is set there and not on the image; the
// icon must therefore have a parent.
Ref<LayoutElement> holderOf(const Ref<Image>& icon) {
    return icon->object()->parent()->getOrAddComponent<LayoutElement>();
}

List<Ptr<Object>> skillsOf(const std::string& itemId, const std::string& tierId) {
    const Ptr<GearTemplate> gear = service<ISimpleLibrary<GearTemplate>>()->itemById(itemId);
    const Ptr<TierData> tier = gear ? gear->tier.get(tierId) : nullptr;
    return tier ? tier->skill.values().map([](const auto& skill) -> Ptr<Object> { return skill; })
                : List<Ptr<Object>>();
}

} // namespace

TW_TABLE(RewardItem) {
    TW_MEMBERS(_image, _text, _showPlusSign);
    TW_OPTIONAL(_done, _toolTipRect, _backgroundSmall, _backgroundLarge, _background, _plusSign, _textAdditional,
                _imageGearUpSpecial, _flashImage);
}
TW_FIELDS(RewardItemWithCheck, _check);
TW_FIELDS(RewardItemLevelUpComment, _text);

void RewardItem::init(const Subject& subject, int siblingIndex, Visual visual, Background showBackground) {
    // Has to run before the steps below, which only add to the template's look: a background or a
    // font size from the last use would otherwise remain.
    resetLook();
    _image->setSprite(subject.sprite);
    _image->setEnabled(bool(subject.sprite));
    if (_flashImage) {
        _flashImage->setSprite(subject.sprite);
    }
    applyVisual(visual);
    _itemId = subject.itemId;
    updateBackground(showBackground);
    object()->setSiblingIndex(siblingIndex);
    createTooltip(subject);
}

void RewardItem::resetLook() {
    // Recorded once, at the first init. Whatever was changed on the item before that counts as its
    // template look from then on.
    if (!_templateLook) {
        _templateLook = Look{imageRect()->sizeDelta(),
                             imageRect()->localScale(),
                             holderOf(_image)->preferredWidth(),
                             textRect()->anchoredPosition(),
                             _text->fontSize(),
                             _text->color(),
                             _textAdditional ? _textAdditional->fontSize() : 0};
    }
    imageRect()->setSizeDelta(_templateLook->imageSize);
    imageRect()->setLocalScale(_templateLook->imageScale);
    holderOf(_image)->setPreferredWidth(_templateLook->holderWidth);
    textRect()->setAnchoredPosition(_templateLook->textPosition);
    _text->setFontSize(_templateLook->textSize);
    _text->setColor(_templateLook->textColor);
    if (_textAdditional) {
        _textAdditional->setFontSize(_templateLook->additionalTextSize);
    }
    // Undoes what a hero portrait leaves behind, since RewardPanel gives such an item a material
    // of its own.
    _image->setMaterial(nullptr);
    SceneUtils::removeComponent<MaterialRandomizer>(_image, true);
    setAdditionalTextColor(GUIConstant::settings()->miscellaniosColors.vipRewardsColor);
    for (const ObjectArg part : std::initializer_list<ObjectArg>{_background, _backgroundSmall, _backgroundLarge,
                                                                 _textTier, _imageGearUpSpecial, _done}) {
        setActive(part, false);
    }
}

void RewardItem::applyVisual(Visual visual) {
    // Stored even for DontTouch, because update reads it to decide whether the plus sign object is
    // shown.
    _visual = visual;
    if (visual == Visual::DontTouch) {
        return;
    }
    const VisualStyle style = styleOf(visual);
    _text->setFontSize(style.textSize);
    // Only the primary look sizes the bonus value; the others keep the template's smaller one.
    if (_textAdditional && visual == Visual::Primary) {
        _textAdditional->setFontSize(style.textSize);
    }
    imageRect()->setLocalScale(Vec3::one() * style.iconScale);
    if (style.iconWidth >= 0) {
        holderOf(_image)->setPreferredWidth(style.iconWidth);
    }
    object()->getOrAddComponent<LayoutElement>()->setPreferredHeight(style.height);
}

void RewardItem::createTooltip(const Subject& subject) {
    Tooltip::Settings settings(subject.tooltipType, subject.itemId, nullptr);
    if (subject.tooltipType == Tooltip::Type::reward_inventory) {
        settings.records = skillsOf(subject.itemId, subject.tierId);
        settings.data = format("{0}_{1}", subject.itemId, subject.tierId);
    }
    if (subject.injection) {
        settings.injections.push_back(*subject.injection);
    }
    settings.additionalDescription = subject.additionalTooltipDescription;

    const Ref<Button> button = object()->getOrAddComponent<Button>();
    // A reused item still carries the handler of its previous reward, and a tap would open both
    // tooltips.
    button->onClick.clear();
    // The settings are captured by value, as the Subject may be gone by the time of a tap. The
    // parent is looked up only then, because a frame can be switched on after init, as RewardPanel
    // does for gems and books.
    button->onClick += bind(this, [this, settings]() mutable {
        settings.appendToGO = getToolTipParent();
        Tooltip::show(settings, settings.appendToGO);
    });
}

// Takes the dedicated rect if the template has one, else the first active background in the order
// frame, large, small, else the icon.
Ref<SceneObject> RewardItem::getToolTipParent() const {
    if (_toolTipRect) {
        return _toolTipRect;
    }
    for (const Ref<Image>& background : {_background, _backgroundLarge, _backgroundSmall}) {
        if (background && background->object()->activeSelf()) {
            return background->object();
        }
    }
    return _image->object();
}

void RewardItem::update(int value, const std::string& rewardFormat, int valueAdditional) {
    update(rewardFormat.empty() ? toString(value) : format(rewardFormat, value), valueAdditional);
}

// A negative value keeps its own sign and gets no plus: "+-5" would be read as no number and shown with two signs.
// The plus is added here, once, so there is no separate helper that makes a signed text.
void RewardItem::update(const std::string& value, int valueAdditional) {
    // Only text that is a whole number goes through formatNumber; anything else, such as "x3", is
    // shown as given and counts as 0 for the sign.
    const std::optional<int> number = text::tryParseInt(value);
    const bool withPlus = _showPlusSign && number.value_or(0) >= 0;
    _text->setText((withPlus ? "+" : "") + (number ? GUIUtils::formatNumber(*number) : value));
    GUIUtils::updateEpicCopy(_text, true);
    if (_textAdditional) {
        _textAdditional->setText("+" + GUIUtils::formatNumber(valueAdditional));
        setActive(_textAdditional, valueAdditional != 0);
    }
    setActive(_plusSign, _visual == Visual::Secondary);
}

// Only switches a background on. Hiding the other size is left to resetLook, so a change of size
// needs a new init.
void RewardItem::updateBackground(Background showBackground) {
    if (showBackground != Background::None) {
        setActive(showBackground == Background::Large ? _backgroundLarge : _backgroundSmall, true);
    }
}

void RewardItem::updateBackgroundFrame(const Ptr<Sprite>& sprite) {
    if (_background) {
        _background->setSprite(sprite);
        setActive(_background, bool(sprite));
    }
}

void RewardItem::showTier(int tier) {
    showTier(GUIUtils::ToRoman(tier));
}

// A single tier 3 reads "III", the pair 2 and 5 reads "II-V", and an empty list leaves the item
// without a label.
void RewardItem::showTier(const List<int>& tiers) {
    if (tiers.count() == 1) {
        showTier(tiers[0]);
    } else if (tiers.count() > 1) {
        showTier(format("{0}-{1}", GUIUtils::ToRoman(tiers[0]), GUIUtils::ToRoman(tiers[1])));
    }
}

void RewardItem::showTier(const std::string& tierText) {
    if (!_textTier) {
        createTierText();
    }
    _textTier->setText(tierText);
    setActive(_textTier, true);
}

// Builds the label from a copy of the value text, once per item; later uses only change its text
// and visibility.
void RewardItem::createTierText() {
    _textTier = GUIUtils::defaults(GUIUtils::dupe(_text), _image, "Tier");
    // The copy brings along the animator and the children of the value text, which have no place
    // in the label.
    SceneUtils::removeComponent<Animator>(_textTier, true);
    SceneUtils::destroyChildren(_textTier, true);
    _textTier->setFontSize(kTierTextSize);
    _textTier->setAlignment(Alignment::Right);
    const Ref<RectTransform> rect = _textTier->rectTransform();
    // Anchored to the parent's lower right corner, with the right edge of the box flush and its
    // middle 20 units above the lower edge.
    rect->setAnchors({1, 0}, {1, 0});
    rect->setPivot({1, 0.5f});
    rect->setSizeDelta({160, 52});
    rect->setAnchoredPosition({0, 20});
}

void RewardItem::setDone(bool isDone) {
    setActive(_done, isDone);
}

void RewardItem::showSpecialGearUpImage(const Ptr<Sprite>& sprite) {
    if (_imageGearUpSpecial) {
        _imageGearUpSpecial->setSprite(sprite);
        setActive(_imageGearUpSpecial, true);
    }
}

Ref<RectTransform> RewardItem::imageRect() const {
    return _image->rectTransform();
}

Ref<RectTransform> RewardItem::textRect() const {
    return _text->rectTransform();
}

void RewardItem::setImageSize(Vec2 size) {
    imageRect()->setSize(size);
    // The holder only grows: with a holder of 100, an icon 120 wide makes it 120, and one 80 wide
    // leaves it at 100.
    holderOf(_image)->setPreferredWidth(std::max(size.x, holderOf(_image)->preferredWidth()));
}

const std::string& RewardItem::text() const {
    return _text->text();
}

void RewardItem::setText(std::string text) {
    _text->setText(std::move(text));
}

void RewardItem::setTextSize(float size) {
    _text->setFontSize(size);
}

void RewardItem::setTextColor(Color color) {
    _text->setColor(color);
}

void RewardItem::setAdditionalTextColor(Color color) {
    if (_textAdditional) {
        _textAdditional->setColor(color);
    }
}

void RewardItemWithCheck::update(int rewardCount, bool showCheck) {
    update(rewardCount, {}, 0);
    _text->object()->setActive(!showCheck);
    _check->setActive(showCheck);
}

void RewardItemLevelUpComment::init(int level) {
    // The caption's own text is the pattern, and the result replaces it, so a second call no
    // longer finds the placeholder.
    _text->setText(format(_text->text(), level));
}

void RewardItemLevelUpComment::keepWithin(const RectTransform& row) {
    const Ref<RectTransform> box = rectTransform();
    const Rect drawn = box->screenRect();
    // A box with no width on screen yields no usable scale, and the divisions below need one.
    if (drawn.width <= 0) {
        return;
    }
    // The overlap is measured in screen pixels, by the text and not by its wider box, and then
    // turned back into interface units. A box of 100 units drawn over 200 pixels gives 2 pixels
    // per unit, so a text of 80 units reaches 80 pixels to either side. With the middle at 50 and
    // the row starting at 0, the line starts at -30, and the shift is 30 pixels or 15 units.
    const float pixelsPerUnit = drawn.width / box->size().x;
    const float halfLine = std::min(_text->preferredWidth(), box->size().x) * pixelsPerUnit / 2;
    const Rect bounds = row.screenRect();
    const float middle = drawn.center().x;
    float shift = 0;
    if (middle - halfLine < bounds.x) {
        shift = bounds.x - (middle - halfLine);
    } else if (middle + halfLine > bounds.xMax()) {
        shift = bounds.xMax() - (middle + halfLine);
    }
    box->setAnchoredPosition(box->anchoredPosition() + Vec2(shift / pixelsPerUnit, 0));
}

void GUIUtils::setParametersRewardItemsOffer(const Ref<RewardItem>& item, const RewardCustomParams& parameters) {
    const StringMap<float>& scales = GUIConstant::BoosterScale();
    const Recompense type = item->type;
    float scale = 1;
    if (type == Recompense::gold) {
        scale = scales.at("gold");
    } else if (type == Recompense::premium) {
        item->image()->setSprite(getBundledSprite("Shop", "gold_pack_1"));
        // An id with an entry of its own wins over the looser test for "gear" that follows, so
        // this order matters.
        scale = scales.at(parameters.bigPremPack ? "premium_big" : "premium");
    } else if (scales.contains(item->ItemId())) {
        scale = scales.at(item->ItemId());
    } else if (text::contains(item->ItemId(), "gear")) {
        scale = scales.at("gears");
    } else if (type != Recompense::level_up && type != Recompense::enhancement && type != Recompense::gear_level) {
        scale = scales.at("books_and_gems");
    }

    if (!parameters.dontChangeScaleAndSize && parameters.useImageScale) {
        item->imageRect()->setLocalScale(Vec3::one() * scale);
    } else if (!parameters.dontChangeScaleAndSize) {
        // Multiplies the present size, so two calls without an init between them build up: 100
        // scaled by 1.2 gives 120, then 144. The branch above sets the scale outright and can be
        // repeated.
        item->imageRect()->setSize(item->imageRect()->size() * scale);
    }
    if (parameters.textSize != 0) {
        item->setTextSize(parameters.textSize);
    }
}

} // namespace tw
