/*
 * Shows one paint in one of three looks: a filled colour point, an empty one, or a palette entry.
 * Each look first goes through `showPaint`, which stores the wrapper and puts the optional parts
 * into a known state, and then switches on what differs. The background depends on the stored
 * wrapper and on `defaultColorId`, so an owner that marks the slot's own paint sets that id before
 * showing anything, and calls `selectedItm` afterwards.
 */
#include "game/heroes/roster/info/paint/ColorItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/gear/GearWrapper.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(ColorItem, back, _backSprites, _img, _glow, _count, _needToRecolorCount, _none, _selected, _animator,
          _button);

Ref<ColorItem> ColorItem::create(ObjectArg parent) {
    return service<IGUILoader>()->loadWidget<ColorItem>(parent);
}

void ColorItem::whenCreated() {
    _button->onClick += bind(this, [this] { buttonClick.callIfSet(); });
}

void ColorItem::showPaint(const Ptr<GearWrapper>& wrapper) {
    _data = wrapper;
    _img->object()->setActive(!wrapper->id.empty());
    if (!wrapper->id.empty()) {
        _img->setSprite(GUIUtils::getBundledSprite("Items", wrapper->id));
    }
    _count->setText(toString(wrapper->count));
    _needToRecolorCount->setText(format("{0}/{1}", wrapper->count, wrapper->required));
    _glow->setActive(false);
    _none->setActive(false);
    enableCount(false);
    enableNeedCount(false);
}

void ColorItem::showExistColor(const Ptr<GearWrapper>& wrapper) {
    showPaint(wrapper);
    setBack(Back::Point);
    // `showPaint` has just hidden this figure; it comes back only for a paint other than the one
    // the slot wears.
    enableNeedCount(!isCurrent());
}

void ColorItem::showEmptyColor() {
    showPaint(make<GearWrapper>("", 0));
    setBack(Back::Point);
    _glow->setActive(true);
}

void ColorItem::showColorAtList(const Ptr<GearWrapper>& wrapper) {
    showPaint(wrapper);
    changeBackColor();
    enableCount(!wrapper->id.empty() && wrapper->count >= 1);
    if (wrapper->id.empty()) {
        setNoneColor();
    }
}

void ColorItem::setNoneColor() {
    _img->object()->setActive(false);
    _none->setActive(true);
    enableCount(false);
}

void ColorItem::selectedItm(const Ptr<GearWrapper>& entry) {
    // The entry is matched as an object, not by id, so the caller has to pass the very wrapper
    // that was shown. Something must have been shown before, since both branches read `_data`.
    const bool isSelected = entry == _data;
    _selected->setActive(isSelected);
    if (isSelected) {
        setBack(isCurrent() && hasCurrentLooks() ? Back::CurrentSelected : Back::Selected);
    } else {
        changeBackColor();
    }
}

/// A template may give no backgrounds for the slot's current paint; it then looks like any other.
bool ColorItem::hasCurrentLooks() const {
    // `Current` is 4, so four sprites fail the test and only indices 0 to 3 are used, while six
    // allow the two looks at 4 and 5.
    return _backSprites.count() > static_cast<int>(Back::Current);
}

bool ColorItem::isCurrent() const {
    return _data->id == defaultColorId;
}

void ColorItem::changeBackColor() {
    if (isCurrent() && hasCurrentLooks()) {
        setBack(Back::Current);
    } else {
        // With 3 owned and 5 required the background is `TooFew`; 5 of 5 is `Enough`.
        setBack(_data->count >= _data->required ? Back::Enough : Back::TooFew);
    }
}

void ColorItem::setBack(Back which) {
    back->setSprite(_backSprites[static_cast<int>(which)]);
}

void ColorItem::setApplyColor() {
    _animator->setTrigger("ColorApply");
}

void ColorItem::enableCount(bool enable) {
    _count->object()->setActive(enable);
}

void ColorItem::enableNeedCount(bool enable) {
    _needToRecolorCount->object()->setActive(enable);
}

} // namespace tw
