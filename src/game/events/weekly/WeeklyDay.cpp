/*
 * Draws one tile of the week by switching shared widgets between three looks: passed, current and
 * future. Each of the three show calls records its state in `_time`, which showEmblem consults
 * later, so the look has to be chosen before the emblem is set. The current and future looks undo
 * the check marks and the hidden name that a passed look leaves behind. The hint is stored as a
 * state and a path, which are read when the button is clicked.
 */
#include "game/events/weekly/WeeklyDay.h"

#include "base/Fields.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/style/GUIConstant.h"

namespace tw {

TW_ENUM_VALUES(WeeklyDay::WeeklyDayTime, Passed, Current, Future);
TW_ENUM_VALUES(WeeklyDay::WeeklyDaySuccess, None, Win, Fail);
TW_TABLE(WeeklyDay) {
    TW_MEMBERS(background, dayNameShort, toolTipBtn, winCheck, loseCheck, emblem, currentFutureRandomBackgrounds);
    TW_OPTIONAL(colorizeMaterial);
}

namespace {

// Indexes into currentFutureRandomBackgrounds, so the order here must match the order of that
// list, which needs at least three sprites.
enum BackgroundSprite { kToday, kFuture, kFutureRandom };

} // namespace

void WeeklyDay::showPassed(bool isWin, const Ptr<Sprite>& itemSprite) {
    _time = WeeklyDayTime::Passed;
    winCheck->object()->setActive(isWin);
    winCheck->setColor(GUIConstant::ColorAction());
    loseCheck->object()->setActive(!isWin);
    loseCheck->setColor(GUIConstant::ColorWarning());
    // The reward stands on its own, without the tile's faction colour.
    background->setMaterial(nullptr);
    background->setSprite(itemSprite);
    // White leaves the reward's own colours as they are, while a lost day is tinted.
    background->setColor(isWin ? Color::white() : GUIConstant::ColorPaltry());
    const Ref<RectTransform> place = background->rectTransform();
    // With both anchors on the centre point the tile no longer stretches with its parent, so
    // PassedSize gives its size directly.
    place->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    place->setAnchoredPosition({});
    place->setSizeDelta(PassedSize);
    dayNameShort->object()->setActive(false);
    emblem->object()->setActive(false);
}

void WeeklyDay::showEmblem(const Ptr<Sprite>& sprite) {
    emblem->setSprite(sprite);
    // A null sprite hides the emblem, and so does a passed day, whatever sprite it is given.
    emblem->object()->setActive(_time != WeeklyDayTime::Passed && static_cast<bool>(sprite));
}

void WeeklyDay::showCurrent(Color color, const std::string& dayName) {
    _time = WeeklyDayTime::Current;
    hideMarks();
    colourise(color, currentFutureRandomBackgrounds[kToday]);
    const Ref<RectTransform> place = background->rectTransform();
    place->fillParent();
    // The offset is added to what fillParent leaves, so the order matters: (0, -20) brings the top
    // edge down by 20 and keeps the width.
    place->setOffsetMax(place->offsetMax() + CurrentOffset);
    dayNameShort->object()->setActive(true);
    dayNameShort->setText(dayName);
}

void WeeklyDay::showFuture(Color color, const std::string& dayName, bool isRandom) {
    _time = WeeklyDayTime::Future;
    hideMarks();
    colourise(color, currentFutureRandomBackgrounds[isRandom ? kFutureRandom : kFuture]);
    background->rectTransform()->fillParent();
    dayNameShort->object()->setActive(true);
    dayNameShort->setText(dayName);
    // The lot's tile is light, so its name is dark.
    dayNameShort->setColor(isRandom ? Color::black() : Color::white());
}

// Only Future has a stem of its own, so Current shares the passed one. Passed with Win gives
// "weekly_day_passed_win", and Future with None gives plain "weekly_day_future".
std::string WeeklyDay::tooltipKey(WeeklyDayTime time, WeeklyDaySuccess success) {
    std::string key = time == WeeklyDayTime::Future ? "weekly_day_future" : "weekly_day_passed";
    switch (success) {
    case WeeklyDaySuccess::None:
        return key;
    case WeeklyDaySuccess::Win:
        return key + "_win";
    case WeeklyDaySuccess::Fail:
        return key + "_fail";
    }
    throw std::out_of_range("success");
}

void WeeklyDay::ShowToolTip(WeeklyDayTime time, const std::string& fractionName, WeeklyDaySuccess success) {
    _tooltipState = tooltipKey(time, success);
    _tooltipPath = fractionName;
    // The exchange returns the former flag, so the handler is joined on the first call only. Later
    // calls just replace the state and path that openTooltip reads.
    if (!std::exchange(_tooltipJoined, true)) {
        toolTipBtn->onClick += bind(this, &WeeklyDay::openTooltip);
    }
}

bool WeeklyDay::showsWin() const {
    return winCheck->object()->activeSelf();
}

bool WeeklyDay::showsEmblem() const {
    return emblem->object()->activeSelf();
}

bool WeeklyDay::showsLoss() const {
    return loseCheck->object()->activeSelf();
}

void WeeklyDay::hideMarks() {
    winCheck->object()->setActive(false);
    loseCheck->object()->setActive(false);
}

void WeeklyDay::colourise(Color color, const Ptr<Sprite>& sprite) {
    background->setMaterial(colorizeMaterial);
    background->setColor(color);
    background->setSprite(sprite);
}

void WeeklyDay::openTooltip() {
    Tooltip::show(Tooltip::Settings(toolTipBtn->object(), _tooltipState, _tooltipPath), toolTipBtn->object());
}

} // namespace tw
