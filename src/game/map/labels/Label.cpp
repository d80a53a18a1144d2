#include "game/map/labels/Label.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/chat/taunts/TauntBubble.h"
#include "game/chat/taunts/TauntMessenger.h"
#include "game/core/scene/CameraHelper.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/gui/controls/badges/Notifiable.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/map/labels/LabelsThisFrame.h"
#include "game/map/labels/WayClear.h"
#include "game/map/scene/MapSceneObject.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace tw {

// Placing a marker by its object alone, clamped to the range in which it shows, puts it wherever the island or the ship
// happens to be on the screen: under the top bar's counters, the navigation bar or the map's own buttons, or on
// another marker. A marker there cannot be tapped, or takes the taps meant for the control, and its name reads as the
// other's. So each marker goes on from that clamped place the shortest way clear of the controls and of the markers it
// gives way to, glides there as the camera moves, keeps its name plate on the screen, and a sailing ship's marker that
// finds no such room shows nothing and takes no tap until its ship sails on: a place must stay where the player finds
// it and take the taps it is given. A place's marker goes no further than its own size from its island, since one that
// stands by another island reads as that island's: with no room within that, its name plate gives way and its shield
// stays by the island.
namespace {

/// How much further, in screen pixels, a sailing ship's marker keeps from the places' markers and the controls than
/// they keep from each other: it comes to rest wherever its ship stops, and the rims that the others may lay on one
/// another, with the half unit that a marker standing still may lie off its way, would then lie on it for good.
constexpr float kSailingRoomPixels = 2;

/// How much further, in screen pixels, a place's marker keeps from the other markers and the controls than their rims:
/// two names that meet edge to edge read as one.
constexpr float kPlaceRoomPixels = 6;

/// How much further, in screen pixels, a rival's taunt keeps from the markers and the controls than their rims: it
/// follows its sailing captain, and one left rim to rim with a marker would lie on it at the next fraction of a pixel
/// that either moves.
constexpr float kTauntRoomPixels = 2;

/// How a marker glides a new slide's way: slowing down over about this long as it comes near, never faster than this
/// many screen pixels a second, and standing at once where it is nearer than the last.
constexpr float kGlideSeconds = 0.08f;
constexpr float kGlidePixelsPerSecond = 1800;
constexpr float kGlideSnapPixels = 1;

} // namespace

TW_FIELDS(IconMaterialWrapper, _labelMaterial);

const Ptr<Material>& IconMaterialWrapper::instance() {
    if (!_labelMaterialInstance) {
        _labelMaterialInstance = _labelMaterial->clone();
    }
    return _labelMaterialInstance;
}

void IconMaterialWrapper::setMaterialTo(const List<Ref<Image>>& images) {
    for (const Ref<Image>& image : images) {
        image->setMaterial(instance());
    }
}

void IconMaterialWrapper::colorizeShield(Color color) {
    instance()->setColor("_ShieldColor", color);
}

void IconMaterialWrapper::colorizeLabel(Color color) {
    instance()->setColor("_EncounterColor", color);
}

void IconMaterialWrapper::colorize(Color color) {
    colorizeShield(color);
    colorizeLabel(color);
}

namespace Labels {
namespace {

constexpr Vec2 kScreenCenterOffset{0.7f, 0.7f};

} // namespace

TW_FIELDS(Label, soundName);

void Label::init(const Ref<MapSceneObject>& target) {
    _target = target;
    // Where the template pins the shield, before any animation of the arrow moves it.
    shield();
    if (const std::optional<NotificationType> type = notificationType()) {
        _notifiable = NotificationUtils::notifyAboutMe(object(), target->object()->name(), {*type});
        target->onClick += bind(_notifiable.get(), &NotifiableTarget::removeNotification);
    }
}

// The parts are shown anew in this frame's placement, before anything is drawn, for every new state.
void Label::update(const Ptr<MapObject>& data) {
    display(data);
    invalidate();
}

void Label::click() {
    if (_isDragging || !onClick) {
        return;
    }
    if (_notifiable && _isInScreenRange) {
        _notifiable->removeNotification();
    }
    onClick(Ref<Label>(this));
    AudioHelper::playGUISounds(soundName.empty() ? AudioHelper::ClickSound : soundName);
}

bool Label::setShown(ObjectArg part, bool shown) {
    part->setActive(shown);
    return shown;
}

Vec2 Label::anchoredPosition() const {
    return RectTransform::of(object())->anchoredPosition();
}

void Label::setAnchoredPosition(Vec2 position) {
    RectTransform::of(object())->setAnchoredPosition(position);
}

Vec2 Label::containerSize() const {
    return RectTransform::of(object()->parent())->size();
}

Vec2 Label::targetPosition() const {
    return _targetViewportPos * containerSize();
}

Vec2 Label::projectedPosition() const {
    const Vec2 farCorner = visibleOffset();
    return Vec2::max(Vec2::min(_targetViewportPos, farCorner), Vec2::one() - farCorner) * containerSize();
}

const Ref<Camera>& Label::environmentCamera() {
    if (!_environmentCamera) {
        _environmentCamera = CameraHelper::getMainCamera();
    }
    return _environmentCamera;
}

bool Label::isCloseRange() const {
    return _environmentCamera && _environmentCamera->fieldOfView < CameraFOVCloseThreshold;
}

bool Label::isTargetWithin(Vec2 farCorner) const {
    const Vec2 at = _targetViewportPos;
    return at.x >= 1 - farCorner.x && at.x <= farCorner.x && at.y >= 1 - farCorner.y && at.y <= farCorner.y;
}

void Label::lateUpdate() {
    follow();
    // In every frame, since the plate grows with its name, and with the zoom's animation.
    keepPlateOnScreen();
    // And since the top bar and the screen's buttons come and go without the map moving.
    if (placesItself()) {
        keepClearOfControls();
    }
    keepTauntClear();
}

void Label::keepTauntClear() {
    const Ref<TauntMessenger> taunts = messenger();
    const Ref<TauntBubble> bubble = taunts ? taunts->shownBubble() : nullptr;
    const Ref<SceneObject> container = object()->parent();
    const std::optional<Rect> beside = bubble ? bubble->boxBesideItsCaptain() : std::nullopt;
    if (!beside || !container) {
        return;
    }
    LabelsThisFrame& labels = LabelsThisFrame::of(container);
    List<Rect> around = labels.aroundTaunts();
    around.append(controlsThisFrame(container));
    // From where it stands on the screen, as the bubble keeps itself there: a way clear found past the edge would be
    // pushed back onto what it cleared.
    const Vec2 screen = Screen::size();
    const Vec2 onScreen = Vec2::max(-beside->min(), Vec2()) + Vec2::min(screen - beside->max(), Vec2());
    const Rect placed{beside->min() + onScreen, beside->size()};
    // No further aside than its own size, or it would seem to come from another captain: where there is no room
    // within that, it gives way until there is, and goes on its own soon.
    const Reach reach(Rect::fromMinMax(-beside->size(), beside->size()));
    const std::optional<Vec2> aside = wayClearWithin(grown({placed}, kTauntRoomPixels), around, reach);
    bubble->giveWay(!aside);
    if (aside) {
        bubble->standAside(onScreen + *aside);
        labels.tauntStandsAt({placed.min() + *aside, placed.size()});
    }
}

Ref<RectTransform> Label::plate() {
    if (!_plateHome) {
        if (const Ref<SceneObject> found = object()->findDescendant(plateName())) {
            _plate = RectTransform::of(found);
            _plateHome = _plate->anchoredPosition();
        } else {
            _plateHome = Vec2();
        }
    }
    return _plate;
}

Rect Label::plateOnScreen(const RectTransform& plate) const {
    return _plateBox && &plate == _plate.get() ? *_plateBox : plate.screenRect();
}

void Label::keepPlateOnScreen() {
    const Ref<RectTransform> name = plate();
    if (!name || !name->object()->activeInHierarchy()) {
        _shieldAlongPixels = Vec2();
        return;
    }
    const Vec2 placed = name->anchoredPosition();
    const Rect box = name->screenRect();
    const Vec2 units = name->rect().size() * name->localScale().xy();
    if (box.width <= 0 || box.height <= 0 || units.x <= 0 || units.y <= 0) {
        return;
    }
    // It stops at the edge as the marker stands at its own place, before any slide clear of the controls: so it keeps
    // its place on the marker while the marker slides, and the pictures that the slide is worked out for are those
    // that show. A plate that went back towards its home as the marker slid would change what the marker lies on, and
    // with it the slide, in every frame.
    Vec2 unslid;
    if (const Ref<SceneObject> container = object()->parent();
        _slide && _slide->to == anchoredPosition() && container) {
        const Vec2 pixelsPerUnit = containerAreaThisFrame(container).size() / containerSize();
        unslid = (_slide->from - _slide->to) * pixelsPerUnit;
    }
    _plateBox = box;
    Rect drawn = plateOnScreen(*name);
    _plateBox.reset();
    drawn = {drawn.min() + unslid, drawn.size()};
    const Vec2 pixelsPerUnit = box.size() / units;
    // The shield above it goes along with it, or the name would stand alone, away from its shield or on it, by
    // another's: the two stop at the edge as one. An arrow at the edge, placed by the clamp area, stays where it points
    // from.
    const Ref<RectTransform> mark = placesItself() ? shield() : nullptr;
    if (const Rect sign = mark ? mark->screenRect() : Rect(); sign.width > 0 && sign.height > 0) {
        // As far from its home as the plate is from the plate's.
        const Vec2 behind = (placed - *_plateHome) - (mark->anchoredPosition() - _shieldHome);
        drawn = drawn.united({sign.min() + unslid + behind * pixelsPerUnit, sign.size()});
    }
    const Vec2 wanted = GUIUtils::homeOnScreen(*_plateHome, placed, drawn, pixelsPerUnit);
    _shieldAlongPixels = mark ? (wanted - *_plateHome) * pixelsPerUnit : Vec2();
    placeShield(wanted);
    if ((wanted - placed).length() <= PlateStillness) {
        return;
    }
    // A plate that leaves its marker may pass over a neighbour's: it draws last, so that its name is not hidden.
    if (placed == *_plateHome) {
        object()->setAsLastSibling();
    }
    name->setAnchoredPosition(wanted);
}

void Label::placeShield(Vec2 plateAt) {
    const Ref<RectTransform> mark = placesItself() ? shield() : nullptr;
    if (!mark || !_plateHome) {
        return;
    }
    // While the plate gives way the shield stands over its island alone, rather than where a name that does not show
    // would take it.
    if (const Vec2 shieldAt = _plateGivesWay ? _shieldHome : _shieldHome + (plateAt - *_plateHome);
        mark->anchoredPosition() != shieldAt) {
        mark->setAnchoredPosition(shieldAt);
    }
}

Ref<RectTransform> Label::shield() {
    if (!_shieldLookedUp) {
        _shieldLookedUp = true;
        if (const Ref<SceneObject> found = object()->findDescendant(ShieldName)) {
            _shield = RectTransform::of(found);
            _shieldHome = _shield->anchoredPosition();
        }
    }
    return _shield;
}

void Label::giveWay(bool giving) {
    if (std::exchange(_givesWay, giving) == giving) {
        return;
    }
    const Ref<CanvasGroup> group = object()->getOrAddComponent<CanvasGroup>();
    group->setAlpha(giving ? 0 : 1);
    group->setBlocksRaycasts(!giving);
}

void Label::plateGiveWay(bool giving) {
    if (std::exchange(_plateGivesWay, giving) == giving || !_plate) {
        return;
    }
    const Ref<CanvasGroup> group = _plate->object()->getOrAddComponent<CanvasGroup>();
    group->setAlpha(giving ? 0 : 1);
    group->setBlocksRaycasts(!giving);
    // At once, not when the plate is next kept on the screen: for a frame the name would show away from its shield,
    // and the markers that keep out of the room between the two would step aside for a room that is not there, onto
    // the marker, which then gives way to them and hides, and so on in every other frame.
    placeShield(_plate->anchoredPosition());
}

List<Rect> Label::picturesWhereItGoes(Vec2 pixelsPerUnit) const {
    const List<Rect> boxes = shownPictures();
    if (!_aim || !_slide) {
        return boxes;
    }
    return shifted(boxes, (*_aim - (_slide->to - _slide->from)) * pixelsPerUnit);
}

// The placement follows the object, as far as the screen's edges allow; here it goes on clear of the controls, since
// over the map they stand over the places' markers.
void Label::keepClearOfControls() {
    const Ref<SceneObject> container = object()->parent();
    if (!container) {
        return;
    }
    const Vec2 placed = anchoredPosition();
    // Placed anew since it last slid, or still where it slid to from its place.
    const Vec2 from = _slide && _slide->to == placed ? _slide->from : placed;
    const Rect area = containerAreaThisFrame(container);
    const List<Rect> boxes = picturesOf(true);
    if (boxes.empty() || area.width <= 0 || area.height <= 0) {
        _slide = Slide{from, placed};
        _glides = false;
        return;
    }
    const Vec2 pixelsPerUnit = area.size() / containerSize();
    const List<Rect> home = shifted(boxes, (from - placed) * pixelsPerUnit);
    const List<Rect>& controls = controlsThisFrame(container);
    // The slide it stands at, and the one it is on its way to, also when it has been placed anew as its object or the
    // camera moved.
    const Vec2 slid = _slide ? (_slide->to - _slide->from) * pixelsPerUnit : Vec2();
    const Vec2 aimed = _aim ? *_aim * pixelsPerUnit : slid;
    if (_steppedBackAt && (*_steppedBackAt - from).length() > PlateStillness) {
        _steppedBackAt.reset();
    }
    if (_corneredAt && (*_corneredAt - from).length() > PlateStillness) {
        _corneredAt.reset();
    }
    List<Rect> shownHome = home;
    const std::optional<Vec2> slide = placeClear(home, (from - placed) * pixelsPerUnit, aimed, controls,
                                                 area.min() + from * pixelsPerUnit, shownHome);
    giveWay(!slide);
    _corneredAt = _cornered ? std::optional(_corneredAt.value_or(from)) : std::nullopt;
    const Vec2 aim = slide.value_or(aimed);
    // The others slide clear of where it goes: a much shorter way that opened as the one it left made room may close
    // again as that one comes back, and the two would step between their ways in every frame, each gliding half way
    // and lying on the other. Back on the way it left, it keeps to it until it is placed anew.
    if (_aimBefore && (aim - aimed).length() > kGlideSnapPixels &&
        (aim - *_aimBefore * pixelsPerUnit).length() <= kGlideSnapPixels) {
        _steppedBackAt = from;
    }
    _aimBefore = _aim;
    _aim = aim / pixelsPerUnit;
    // A marker that has to make way, as the camera moves it under a button or onto another, glides there rather than
    // jumps, so that the eye follows it; it stands at once where it first shows, or where it shows again.
    Vec2 shown = aim;
    if (_glides && !_givesWay && (aim - slid).length() > kGlideSnapPixels) {
        const Vec2 way = aim - slid;
        const float seconds = Time::unscaledDeltaTime();
        const float step =
            std::min({way.length() * seconds / kGlideSeconds, kGlidePixelsPerSecond * seconds, way.length()});
        shown = slid + way * (step / way.length());
        // A sailing ship's way clear changes as its ship sails: a glide straight from one way to the next, or one that
        // trails behind its way as the ship sails on, would cross a place's name. It stands at once where it goes
        // unless the glide's step keeps it clear, by the room its search keeps: pressed on by another rival's marker
        // whose ship sails its way, a glide that trails behind within that room lies on the other as it moves on.
        if (moves() && !standsClearOfThoseItGivesWayTo(grown(shownHome, kSailingRoomPixels), shown, controls)) {
            shown = aim;
        }
    }
    _glides = !_givesWay;
    const Vec2 wanted = from + shown / pixelsPerUnit;
    if ((wanted - placed).length() > PlateStillness) {
        setAnchoredPosition(wanted);
        _slide = Slide{from, wanted};
    } else {
        _slide = Slide{from, placed};
    }
    // The others make room where it is going.
    LabelsThisFrame::of(container).standsAt(*this, shifted(shownHome, aim));
}

std::optional<Vec2> Label::placeClear(const List<Rect>& home, Vec2 toHome, Vec2 slid, const List<Rect>& controls,
                                      Vec2 island, List<Rect>& shownHome) {
    // An arrow points from the screen's edge, and a ship's marker has no island to keep by: it gives way whole.
    if (moves() || !placesItself()) {
        _reach.reset();
        plateGiveWay(false);
        return slideClear(moves() ? grown(home, kSailingRoomPixels) : home, slid, controls);
    }
    // The island as the player sees it: a marker whose island lies just past the screen's edge keeps its name on it.
    island = Vec2::max(Vec2(), Vec2::min(island, Screen::size()));
    const List<Vec2> others = LabelsThisFrame::of(object()->parent()).islandsBesides(*this);
    // Cornered, it keeps the way it took while the map leaves it where it stands: those it gives way to made room for
    // it there in turn, and a search among them would find that room, take it, and have them come back onto it, in
    // every other frame.
    if (_corneredAt && _plateGivesWay) {
        shownHome = shifted(picturesOf(false), toHome);
        _reach = Reach(shownHome, island, others);
        const bool keeps = keepsItsCorner(shownHome, slid, controls);
        _reach.reset();
        if (keeps) {
            return slid;
        }
        shownHome = home;
    }
    _reach = Reach(home, island, others);
    std::optional<Vec2> slide;
    if (_plateGivesWay) {
        // As it would stand with its name: the shield goes along with a plate kept on the screen.
        List<Rect> all = shifted(platePictures(), toHome);
        all.append(shifted(picturesOf(false), toHome + _shieldAlongPixels));
        _reach = Reach(all, island, others);
        slide = roomForAll(grown(all, kPlaceRoomPixels), controls);
        if (slide) {
            _cornered = false;
            // The others keep clear of it as it shows again, with its shield gone along with its name.
            shownHome = all;
        }
    } else {
        slide = slideClear(grown(home, kPlaceRoomPixels), slid, controls);
    }
    plateGiveWay(!slide);
    if (!slide) {
        // Where the shield stands without its name: back at its home, where giving way took it.
        shownHome = shifted(picturesOf(false), toHome);
        _reach = Reach(shownHome, island, others);
        slide = slideClear(grown(shownHome, kPlaceRoomPixels), slid, controls);
        // With no room for its shield among those it gives way to, it stays by its island, clear of the controls, and
        // they make room for it. Under a control with no room within reach it hides whole, as that hides it anyway
        // and takes its taps, until the map moves it out.
        if (!slide) {
            slide = wayClearWithin(shownHome, controls, _reach);
            _cornered = slide.has_value();
        }
    }
    _reach.reset();
    return slide;
}

// The camera eases to a stop, and its last frames move the map by hundredths of a pixel for a while. A label placed
// anew in each of them would search its way anew each time, and where two ways tie, as one as near another island as
// its own, such a move tips the search from one to the other, and a name hides or shows with nothing seen to move. So
// the label stays where it stands until its object has moved by as much as a new layout is worth, from where it was
// last placed; a change of zoom or of the container's size places it at once.
bool Label::barelyMoves(const View& last, const View& now, Vec2 target) const {
    return last.fieldOfView == now.fieldOfView && last.containerSize == now.containerSize &&
           ((target - _targetViewportPos) * now.containerSize).length() <= PlateStillness;
}

void Label::follow() {
    if (!_target || !environmentCamera() || !_environmentCamera->enabled()) {
        return;
    }
    const Transform& eye = *_environmentCamera->transform();
    const View view{_target->labelAnchorPosition(), eye.localPosition(), eye.localRotation(),
                    _environmentCamera->fieldOfView, containerSize()};
    // All the inputs are compared and kept at once: a change of several in one frame needs one recomputation only.
    if (_lastView == view) {
        return;
    }
    // A point behind the camera is mirrored, so that its arrow still shows the way.
    const Vec3 projected = _environmentCamera->worldToViewportPoint(view.anchor);
    const Vec2 target = projected.xy() * math::sign(projected.z);
    if (_lastView && barelyMoves(*_lastView, view, target)) {
        return;
    }
    _lastView = view;
    _targetViewportPos = target;
    _isInSceenCenter = isTargetWithin(kScreenCenterOffset);
    if (const bool inRange = isTargetWithin(visibleOffset()); std::exchange(_isInScreenRange, inRange) != inRange) {
        onVisibleChange();
    }
    if (visibleElements()) {
        updatePosition();
    }
}

} // namespace Labels
} // namespace tw
