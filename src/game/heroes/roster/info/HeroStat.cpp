/*
 * Shows one stat as text and bars, with an optional faction bonus, a spread and the gain of a
 * planned change. The plain value is stored without the bonus, and fullValue adds it only while
 * the bonus is switched on. Switching it changes just the colour and the faction bar's visibility,
 * so the value must be written again afterwards, which showAgain does in the right order. Animated
 * changes pass through the same showStat at every step.
 */
#include "game/heroes/roster/info/HeroStat.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/controls/tweens/IGUIAnimation.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {
namespace {

/// Keeps a product that should be whole from being rounded up to the next number.
constexpr float kRoundingSlack = 0.001f;

// Turns a fraction into a percentage with one decimal: 0.1234 becomes 12.3.
float percentOf(float fraction) {
    return static_cast<float>(roundToDigits(fraction * 100, 1));
}

} // namespace

// The bars start at the slider's own minimum of 0, which holds until a range is given.
TW_TABLE(HeroStat) {
    // These three are used without a check, so the template must have them. The optional ones are
    // tested before use, except the sliders in the showStat that takes a range.
    TW_MEMBERS(_icon, _value, _valueAdditional);
    TW_OPTIONAL(_additionalArrow, _current, _additional, _faction);
}

void HeroStat::init(Color baseColor, Color factionColor, Color additionalColor, Color imageColor,
                    const Ptr<Sprite>& sprite, bool isPercent) {
    // A spread has to be set after init, as this clears it.
    dispersion = 0;
    _baseColor = baseColor;
    _factionColor = factionColor;
    _isPercent = isPercent;
    _valueAdditional->setColor(additionalColor);
    if (_additionalArrow) {
        _additionalArrow->setColor(additionalColor);
    }
    _icon->setColor(imageColor);
    if (sprite) {
        _icon->setSprite(sprite);
    }
    setShowFaction(true);
}

float HeroStat::fullValue() const {
    if (!_showFaction) {
        return _currentValue;
    }
    // A percentage gains the bonus as points, a number in proportion: with a bonus of 0.1, a
    // chance of 0.2 becomes 0.3, and 200 becomes 220.
    return _isPercent ? _currentValue + factionPercent : _currentValue * (1 + factionPercent);
}

void HeroStat::setShowFaction(bool show) {
    _showFaction = show;
    applyColor();
}

void HeroStat::applyColor() {
    _value->setColor(_showFaction && factionPercent > 0 ? _factionColor : _baseColor);
    if (_faction) {
        _faction->object()->setActive(_showFaction);
    }
}

void HeroStat::showStat(float value) {
    _currentValue = value;
    _value->setText(_isPercent ? GUIUtils::formatPercent(percentOf(fullValue()))
                               : GUIUtils::formatNumber(saturateToInt(fullValue())));
    if (_current) {
        _current->setValue(value);
    }
    if (_faction) {
        // The current bar gets the plain value and this one the value with the bonus, so the
        // difference between them is the bonus.
        _faction->setValue(fullValue());
    }
    // factionPercent is a public field and may have changed since the last write, so the colour is
    // chosen again.
    applyColor();
}

void HeroStat::showStat(float value, float minimum, float maximum) {
    for (const Ref<Slider>& slider : {_faction, _additional, _current}) {
        slider->setMinValue(minimum);
        slider->setMaxValue(maximum);
    }
    showStat(value);
}

// Replaces the text that showStat wrote, so it must come after it. A value of 100 with a
// dispersion of 0.1 reads 90 – 110: the slack makes the ends 89.999 and 109.999, which round up to
// whole numbers.
void HeroStat::showDispersion() {
    if (dispersion <= 0) {
        return;
    }
    const float spread = _currentValue * dispersion;
    _value->setText(format("{0} – {1}", GUIUtils::formatNumber(ceilToInt(_currentValue - spread - kRoundingSlack)),
                           GUIUtils::formatNumber(ceilToInt(_currentValue + spread - kRoundingSlack))));
}

void HeroStat::showAgain(bool withFaction) {
    setShowFaction(withFaction);
    showStat(_currentValue);
    showDispersion();
}

std::string HeroStat::gainText(float next) const {
    if (_isPercent) {
        // Both sides are rounded before subtracting, so the gain matches the figures on show: from
        // 0.1234 to 0.1251 is 12.5 less 12.3, or 0.2. No gain or a loss gives an empty text, which
        // also hides the arrow in showCompare.
        const float gain = percentOf(next) - percentOf(_currentValue);
        return gain > 0 ? GUIUtils::formatPercent(gain, 1, 1) : "";
    }
    const int gain = saturateToInt(next) - saturateToInt(_currentValue);
    return gain >= 1 ? GUIUtils::formatNumber(gain) : "";
}

void HeroStat::showCompare(float next) {
    if (_additional) {
        _additional->setValue(next);
        _additional->object()->setActive(true);
    }
    _valueAdditional->setText(gainText(next));
    _valueAdditional->object()->setActive(true);
    if (_additionalArrow) {
        _additionalArrow->object()->setActive(!_valueAdditional->text().empty());
    }
    // The bonus is hidden during a comparison because gainText compares values without it.
    showAgain(false);
}

void HeroStat::hideCompare() {
    if (_additional) {
        _additional->object()->setActive(false);
    }
    _valueAdditional->object()->setActive(false);
    showAgain(true);
}

// Counts without the bonus, which comes back with the final value once the animation completes.
void HeroStat::showChange(float before, float after) {
    setShowFaction(false);
    count(before, after, bind(this, [this](float value) { showStat(value); }), bind(this, [this] { showAgain(true); }));
}

void HeroStat::showChangeWithDispersion(float before, float after, float newDispersion) {
    // The bonus is hidden before the first step is written, so that no step shows it. Without a spread of its own
    // the value is shown alone, and the row keeps the dispersion it had.
    const auto step = [this, newDispersion](float value) {
        setShowFaction(false);
        if (newDispersion > 0) {
            dispersion = newDispersion;
            showStat(value);
            showDispersion();
        } else {
            showStat(value);
        }
    };
    count(before, after, bind(this, step), {});
}

void HeroStat::count(float from, float to, Action<float> onChange, Action<> onComplete) {
    const auto settings = make<NumberAdditionSettings>();
    // The stat's own object is the target, the same one that stopAnimation passes on.
    settings->target = object();
    settings->from = from;
    settings->to = to;
    settings->onChange = std::move(onChange);
    settings->onComplete = std::move(onComplete);
    _guiAnimation->changeNumber(settings);
}

void HeroStat::stopAnimation() {
    _guiAnimation->stopAnimationRecursive(object());
}

void HeroStat::attachPopup(std::string statName) {
    _data = std::move(statName);
    // Clears the stored texts so that the next tap looks up the new name.
    _tooltipTitle.reset();
    _tooltipDescription.reset();
    const Ref<ButtonExtended> button = object()->getOrAddComponent<ButtonExtended>();
    // Removed before it is added, so repeated calls leave one handler and a tap opens one tooltip.
    button->onClickSingle -= bind(this, &HeroStat::showTooltip);
    button->onClickSingle += bind(this, &HeroStat::showTooltip);
}

void HeroStat::showTooltip() {
    // Both texts are filled together, so testing one is enough.
    if (!_tooltipDescription) {
        _tooltipTitle = service<ILocalization>()->localizedOrKey("hero/stat", _data, "name");
        _tooltipDescription = service<ILocalization>()->localizedOrKey("hero/stat", _data, "description");
    }
    Tooltip::Settings settings;
    settings.title = *_tooltipTitle;
    settings.description = *_tooltipDescription;
    settings.appendToGO = object();
    Tooltip::show(settings, object());
}

} // namespace tw
