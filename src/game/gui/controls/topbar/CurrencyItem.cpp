/*
 * Draws one currency's counter and animates its changes. `set` and the counting tween started by
 * `update` both end in `write`, which keeps the number and its text in step. `Currency` reads that
 * number back to find counters that differ from the wealth.
 */
#include "game/gui/controls/topbar/CurrencyItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/gui/controls/prices/CurrencyIcons.h"
#include "game/gui/controls/tweens/IGUIAnimation.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

namespace {

constexpr float kCountDelay = 0.5f;
constexpr float kDiffMargin = 40;

} // namespace

TW_FIELDS(CurrencyItem, _icon, _iconOverlay, _background, _leftCornerCutBackground, _value, _diff, _animator,
          testIncome, testDecrease);

void CurrencyItem::whenCreated() {
    GUIView::whenCreated();
    GUIUtils::sort(_diff->getComponent<Canvas>(), GUIConstant::Sorting::CurrencyDiff);
}

void CurrencyItem::show(Currency::Type type) {
    const Ptr<Sprite> icon = currencyIcon(CurrencyTypeExtensions::getRecompenceType(type));
    if (!icon) {
        throw Error(format("'{0}' is no single currency", type));
    }
    _icon->setSprite(icon);
    _iconOverlay->setSprite(icon);
    if (type == Currency::Type::battle_points) {
        _background->setSprite(_leftCornerCutBackground);
    }
}

void CurrencyItem::set(int value) {
    // A count still running would overwrite this value at its next step. `write` leaves the tween
    // alone because the tween itself calls it.
    _guiAnimation->stopAnimationRecursive(_value);
    write(value);
}

void CurrencyItem::write(int value) {
    _valueShown = value;
    _value->setText(GUIUtils::formatNumber(value));
}

void CurrencyItem::update(int valueWas, int valueNow) {
    const int difference = valueNow - valueWas;
    if (difference >= 1) {
        AudioHelper::playGUISounds(AudioHelper::RewardClaimSound);
    }
    // A negative number brings its own sign: 1000 to 1100 gives "+100", 1000 to 900 gives "-100".
    _diff->setText(format(difference < 0 ? "{0}" : "+{0}", difference));
    set(valueWas);

    // The tween carries the share, since a float cannot hold a large amount exactly.
    const auto counting = make<NumberAdditionSettings>();
    counting->target = _value->object();
    counting->to = 1;
    counting->delay = kCountDelay;
    counting->easeType = EaseCurveType::easeOutExpo;
    // From 1000 to 900, a share of 0.5 writes 950 and a share of 1 writes exactly 900.
    counting->onChange = bind(this, [this, valueWas, difference](float share) {
        write(valueWas + roundToInt(static_cast<double>(share) * difference));
    });
    _guiAnimation->changeNumber(counting);

    _animator->setInteger("Diff", difference);
    _animator->setTrigger("DiffTrigger");
    const Ref<RectTransform> rect = _diff->rectTransform();
    // The offset grows with half the label's width: a width of 100 puts x at -90.
    rect->setAnchoredPosition({-0.5f * rect->size().x - kDiffMargin, rect->anchoredPosition().y});
}

} // namespace tw
