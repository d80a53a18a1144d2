/*
 * Grades taps against zones that are fractions of a run, for a bar and, through the virtual
 * methods, for other shapes. Creation loads the settings and lays out the zones. Each frame then
 * reads a tap from the pointer as last drawn, and moves the pointer only afterwards, so the grade
 * matches what the player saw. Once the taps are used up or the time is over, the best grade is
 * reported, unless the tutorial's lock asks for a higher one. Derived shapes must keep drawing,
 * tap reading and fraction in step with one another.
 */
#include "game/battle/scene/gestures/GestureClick.h"

#include "base/Fields.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/engine/model/IBattleParameters.h"
#include "game/battle/engine/steps/GestureMeta.h"
#include "game/battle/scene/gestures/GestureManagerView.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"

namespace tw {
namespace {

constexpr float kFullTurn = 360;

void setWidth(const Ref<RectTransform>& rect, float width) {
    if (rect) {
        rect->setSizeOnAxis(0, width);
    }
}

// The anchored x is taken as the left edge of the piece, and `applyGestureView` relies on the same
// when it looks for the middle of a zone.
void setSpan(const Ref<RectTransform>& rect, float left, float right) {
    rect->setAnchoredPosition({left, rect->anchoredPosition().y});
    setWidth(rect, right - left);
}

// A zone from 0.25 to 0.5 is turned by 90 degrees and filled by a quarter.
void setArc(const Ref<RectTransform>& rect, float start, float end) {
    if (rect) {
        rect->setLocalEulerAngles({0, 0, start * kFullTurn});
        rect->getComponent<Image>()->setFillAmount(end - start);
    }
}

} // namespace

const ClassType& describeType(ZoneRects*) {
    static const ClassType& type = FieldTable<ZoneRects>::build(
        "ZoneRects", [](FieldTable<ZoneRects>& table) { TW_OPTIONAL(goodRect, perfectRect); });
    return type;
}

const ClassType& describeType(BackgroundRects*) {
    static const ClassType& type = FieldTable<BackgroundRects>::build(
        "BackgroundRects", [](FieldTable<BackgroundRects>& table) { TW_OPTIONAL(leftRect, middleRect, rightRect); });
    return type;
}

TW_TABLE(GestureClick) {
    TW_MEMBERS(successZones, zonesRects, backgroundRects, pointer, accelerationPow);
}

// The settings are read at creation, so that they are in place before the first showing's time and meta.
void GestureClick::whenCreated() {
    // The name is chosen before the zones are replaced, so it depends on how many zones the widget
    // itself was set up with.
    if (const Ptr<GestureSettings> settings = updateSettings(settingsName())) {
        accelerationPow = settings->accelerationPow.value_or(accelerationPow);
        if (!settings->successZones.empty()) {
            successZones = settings->successZones;
        }
    }
    setupZones();
}

std::string GestureClick::settingsName() const {
    return successZones.count() < 2 ? "click" : "multiClick";
}

void GestureClick::setMeta(const Ptr<GestureChangedMeta>& meta) {
    Gesture::setMeta(meta);
    // The new power stays for later showings until another meta changes it.
    if (meta->accelerationChanged) {
        accelerationPow = meta->accelerationPow;
    }
}

// No widget of ours adds pointers beside its own, so a start has none to clear away.
void GestureClick::startGesture() {
    Gesture::startGesture();
    _tapTime.clear();
    applyGestureView();
}

void GestureClick::frameUpdate() {
    if (!_isActive) {
        return;
    }
    if (Input::pointerDown()) {
        // Each tap takes the next free zone. When a lock has refused the grade after the last tap,
        // a further tap replaces that last one, so the player can try again. With no zones nothing
        // is stored, and the grade is Normal.
        if (_tapTime.count() < successZones.count()) {
            _tapTime.push_back(getCurrentTapTime());
        } else if (!_tapTime.empty()) {
            _tapTime.back() = getCurrentTapTime();
        }
    }
    const bool tapsLeft = _tapTime.count() < successZones.count();
    if (tapsLeft && !isTimeOver()) {
        applyGestureView();
        return;
    }

    const QTEResult result = getSuccessMods();
    // Without a lock the bar is Normal, the lowest grade that `getSuccessMods` gives, so any
    // result ends the gesture. With a lock at Good, a Normal result is refused and the run goes
    // on, even when the time is over.
    const bool accepted = result >= lockGrade().value_or(QTEResult::Normal);
    // After an accepted last tap the pointer is left where it was graded. When the time ran out
    // instead, it is drawn once more.
    if (tapsLeft || !accepted) {
        applyGestureView();
    }
    if (accepted) {
        // `gestureComplete` does nothing on an inactive widget, so the flag is cleared after it;
        // clearing it then keeps the next frame from reporting again.
        gestureComplete(result);
        _isActive = false;
    }
}

QTEResult GestureClick::getSuccessMods() const {
    QTEResult best = QTEResult::Normal;
    // Tap number `index` is held against the zone of the same number; `frameUpdate` never stores
    // more taps than there are zones.
    for (int index = 0; index < _tapTime.count(); ++index) {
        const float value = fractionOf(_tapTime[index]);
        const QTEResult result = getSuccessMod(index, value);
        service<ILog>()->LogFormat(LogTag, "Tap time: {0} result = {1}", value, result);
        best = std::max(best, result);
    }
    return best;
}

QTEResult GestureClick::getSuccessMod(int zoneIndex, float value) const {
    const SuccessZones& zone = *successZones[zoneIndex];
    // The start belongs to a zone and the end does not. With good from 0.5 to 0.9 and perfect from
    // 0.7 to 0.8, 0.75 is Great, 0.8 is Good and 0.9 is Normal.
    const auto within = [value](float start, float end) {
        return start != kAbsent && end != kAbsent && start <= value && value < end;
    };
    if (within(zone.perfectStart, zone.perfectEnd)) {
        return QTEResult::Great;
    }
    // The first two ranges let the perfect zone stand in for a missing good bound: without
    // `goodEnd`, a tap between `goodStart` and `perfectStart` is still Good.
    const bool good = within(zone.goodStart, zone.perfectStart) || within(zone.perfectEnd, zone.goodEnd) ||
                      within(zone.goodStart, zone.goodEnd);
    return good ? QTEResult::Good : QTEResult::Normal;
}

QTEResult GestureClick::gradeOfTapNow() const {
    // Once all the taps are used, the last zone counts, just as a further tap would replace the
    // last one. There must be at least one zone.
    return getSuccessMod(std::min(_tapTime.count(), successZones.count() - 1), fractionOf(getCurrentTapTime()));
}

// The manager is searched for on first need and then kept. Without one there is no lock.
std::optional<QTEResult> GestureClick::lockGrade() {
    if (!_gestureManager) {
        _gestureManager = SceneObject::findOfType<GestureManagerView>();
    }
    return _gestureManager ? _gestureManager->tutorialLockGestureFailMinResult : std::nullopt;
}

float GestureClick::width() const {
    return gestureRectTransform()->size().x;
}

void GestureClick::setupZones() {
    // The bounds start at the opposite ends so that the first placed zone sets both. On a bar 400
    // wide, with good from 0.5 to 0.9, `left` becomes 200 and `right` 360, which leaves 40 for the
    // right piece.
    float left = width();
    float right = 0;
    const auto place = [&](const Ref<RectTransform>& rect, float start, float end) {
        if (rect) {
            setSpan(rect, width() * start, width() * end);
            left = std::min(left, width() * start);
            right = std::max(right, width() * end);
        }
    };
    for (int index = 0; index < std::min(successZones.count(), zonesRects.count()); ++index) {
        const SuccessZones& zone = *successZones[index];
        place(zonesRects[index].goodRect, zone.goodStart, zone.goodEnd);
        place(zonesRects[index].perfectRect, zone.perfectStart, zone.perfectEnd);
    }
    setWidth(backgroundRects.leftRect, left);
    setWidth(backgroundRects.rightRect, width() - right);
    if (backgroundRects.rightRect && backgroundRects.middleRect) {
        setSpan(backgroundRects.middleRect, left, right);
    }
}

void GestureClick::applyGestureView() {
    float x = runProgress() * width();
    if (lockGrade() && !zonesRects.empty() && zonesRects.front().perfectRect) {
        const RectTransform& perfect = *zonesRects.front().perfectRect;
        // A perfect zone that starts at 280 and is 40 wide stops the pointer at 300, its middle,
        // where a tap earns the best grade.
        const float stop = perfect.anchoredPosition().x + perfect.size().x / 2;
        if (x >= stop) {
            x = stop;
            waitForPlayer();
        }
    }
    pointer->setAnchoredPosition({x, pointer->anchoredPosition().y});
}

float GestureClick::getCurrentTapTime() const {
    return pointer->anchoredPosition().x / width();
}

TW_TABLE(GestureClickFree) {}

TW_FIELDS(GestureCircleRadial, fillRadial);

// The dial is round: its zones are arcs over the same fractions of the run that the bar lays out along its width.
void GestureCircleRadial::setupZones() {
    for (int index = 0; index < std::min(successZones.count(), zonesRects.count()); ++index) {
        const SuccessZones& zone = *successZones[index];
        setArc(zonesRects[index].goodRect, zone.goodStart, zone.goodEnd);
        setArc(zonesRects[index].perfectRect, zone.perfectStart, zone.perfectEnd);
    }
}

void GestureCircleRadial::applyGestureView() {
    // The hand turns by the same fraction that `setArc` uses for the zones, so it crosses an arc
    // exactly during that zone.
    pointer->setLocalEulerAngles({0, 0, runProgress() * kFullTurn});
    fillRadial->setFillAmount(1 - runProgress());
}

float GestureCircleRadial::getCurrentTapTime() const {
    // The angle is brought into a single turn before it becomes a fraction: 90 degrees gives 0.25.
    return math::repeat(pointer->localEulerAngles().z, kFullTurn) / kFullTurn;
}

TW_TABLE(GestureHorisontalDecor) {
    TW_OPTIONAL(backRect, leftDecor, rightDecor);
}

void GestureHorisontalDecor::adjustDecor() {
    if (!backRect) {
        return;
    }
    // The bar's origin is taken to be its middle. On a bar 400 wide, a left piece at -150 becomes
    // 50 wide, and so does a right piece at 150.
    const float half = backRect->size().x / 2;
    // The pieces lie in the bar's own plane, where a point carried through the screen lands where it started.
    for (const Ref<RectTransform>& piece : leftDecor) {
        setWidth(piece, half + backRect->inverseTransformPoint(piece->position()).x);
    }
    for (const Ref<RectTransform>& piece : rightDecor) {
        setWidth(piece, half - backRect->inverseTransformPoint(piece->position()).x);
    }
}

} // namespace tw
