#include "game/map/labels/Label.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/scene/CameraHelper.h"
#include "game/core/scene/SceneObjects.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/gui/controls/badges/Notifiable.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/topbar/StatsPanel.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/gui/core/navigation/TransitionPanel.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/gui/core/views/GUIScreen.h"
#include "game/map/scene/MapSceneObject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <typeinfo>
#include <unordered_map>

namespace tw {

// Placing a marker by its object alone, clamped to the range in which it shows, puts it wherever the island or the ship
// happens to be on the screen: under the top bar's counters, the navigation bar or the map's own buttons, or on
// another marker. A marker there cannot be tapped, or takes the taps meant for the control, and its name reads as the
// other's. So each marker goes on from that clamped place the shortest way clear of the controls and of the markers it
// gives way to, glides there as the camera moves, keeps its name plate on the screen, and a sailing ship's marker that
// finds no such room shows nothing and takes no tap until its ship sails on: a place must stay where the player finds
// it and take the taps it is given.
namespace {

/// A control as large as a good part of the screen is a ground that closes what stands on it, such as an open row of
/// the navigation bar: the map shows beneath it.
constexpr float kGroundShare = 0.25f;

/// How far, in screen pixels, a marker may reach under a control: their shadows and rims.
constexpr float kTouchingPixels = 4;

/// How much further, in screen pixels, a sailing ship's marker keeps from the places' markers and the controls than
/// they keep from each other: it comes to rest wherever its ship stops, and the rims that the others may lay on one
/// another, with the half unit that a marker standing still may lie off its way, would then lie on it for good.
constexpr float kSailingRoomPixels = 2;

/// A way clear that is shorter than this part of the one a marker stands at takes it there instead.
constexpr float kMuchShorter = 0.5f;

/// How much further, in screen pixels, a marker goes to keep the room between its shield and its name clear of the
/// others than it would go to be clear of them.
constexpr float kRoomDetourPixels = 120;

/// How a marker glides a new slide's way: slowing down over about this long as it comes near, never faster than this
/// many screen pixels a second, and standing at once where it is nearer than the last.
constexpr float kGlideSeconds = 0.08f;
constexpr float kGlidePixelsPerSecond = 1800;
constexpr float kGlideSnapPixels = 1;

/// How many controls in a row a marker slides past one way before that way counts as blocked.
constexpr int kSlidesPastControls = 8;

bool reachInto(const Rect& one, const Rect& other) {
    const Rect both = one.intersection(other);
    return both.width > kTouchingPixels && both.height > kTouchingPixels;
}

/// The component as a `T`, or nothing. Most of the components that the searches for pictures meet are none, and a
/// failed cast costs more than the rest of such a walk: whether a kind of component is one is worked out once.
template <class T>
const T* componentAs(const Component& component) {
    // The walks meet a few kinds again and again: the last answer for each slot is kept before the table, whose hashing
    // costs more than the rest of a step of the walk.
    struct Known {
        const std::type_info* kind = nullptr;
        bool is = false;
    };
    constexpr std::size_t kSlots = 64;
    static std::array<Known, kSlots> recent;
    static std::unordered_map<const std::type_info*, bool> kinds;
    const std::type_info* kind = &typeid(component);
    Known& slot = recent[(reinterpret_cast<std::uintptr_t>(kind) >> 4) % kSlots];
    if (slot.kind != kind) {
        const auto [known, added] = kinds.try_emplace(kind);
        if (added) {
            known->second = dynamic_cast<const T*>(&component) != nullptr;
        }
        slot = {kind, known->second};
    }
    // The kind is known to be one, so the cast needs no search of the hierarchy.
    return slot.is ? static_cast<const T*>(&component) : nullptr;
}

/// Where the controls over the labels stand this frame: the top bar's parts, the navigation bar, and the buttons of
/// the screen that holds the labels, but for the labels' own. Every label asks, and working it out for each costs a
/// good part of a map frame.
const List<Rect>& controlsThisFrame(const Ref<SceneObject>& container) {
    static std::int64_t frame = -1;
    static Ref<SceneObject> measured;
    static List<Rect> rects;
    if (frame == Time::frameCount() && measured == container) {
        return rects;
    }
    frame = Time::frameCount();
    measured = container;
    rects.clear();
    const Vec2 screen = Screen::size();
    // Whatever takes a touch there: a button's pictures may reach out of it, as a timer's ring does, and a counter or a
    // portrait takes taps of its own. The walk passes by the labels' container and the open menu whole, and by what
    // is switched off, whose pictures show nothing: the screen that holds the labels holds the pictures of them all.
    const auto addControls = [&](const Ref<SceneObject>& holder, const Ref<SceneObject>& menu = nullptr) {
        const std::function<void(SceneObject&)> visit = [&](SceneObject& object) {
            if (&object == container.get() || &object == menu.get() || !object.activeInHierarchy()) {
                return;
            }
            for (const Ptr<Component>& component : object.componentList()) {
                const auto* picture = componentAs<Graphic>(*component);
                if (!picture || !picture->isActiveAndEnabled() || !picture->raycastTarget() ||
                    container->isChildOf(&object)) {
                    continue;
                }
                const Rect box = picture->rectTransform()->screenRect();
                if (!box.empty() && box.width * box.height <= kGroundShare * screen.x * screen.y) {
                    rects.push_back(box);
                }
            }
            for (const Ptr<SceneObject>& child : object.childList()) {
                visit(*child);
            }
        };
        visit(*holder);
    };
    if (const Ref<StatsPanel> bar = SceneObjects::StatsPanel::instance(); bar && bar->object()->activeInHierarchy()) {
        rects = bar->shownScreenRects();
        addControls(bar->object());
    }
    if (const Ref<TransitionPanel> navigation = SceneObjects::TransPanel::instance()) {
        // Its open row is a menu laid over the map, however small: the markers under it stay where they stand, hidden
        // until a tap on the map closes it, rather than slide out under the top bar. On a tablet it takes less of the
        // screen than a ground does.
        addControls(navigation->object(), navigation->object()->findDescendant("_subPanel"));
    }
    if (const Ref<GUIScreen> view = container->getComponentInParent<GUIScreen>()) {
        addControls(view->object());
    }
    return rects;
}

/// The box round all the boxes, a pixel larger for rounding: what it reaches into no further than the rims, none of
/// them reaches into. The searches below test it first, and the boxes one by one only where it reaches: most of the
/// controls and markers are far from a marker.
Rect outlineOf(const List<Rect>& boxes) {
    if (boxes.empty()) {
        return {};
    }
    Vec2 low = boxes.front().min();
    Vec2 high = boxes.front().max();
    for (const Rect& box : boxes) {
        low = Vec2::min(low, box.min());
        high = Vec2::max(high, box.max());
    }
    return Rect::fromMinMax(low - Vec2::one(), high + Vec2::one());
}

Rect slidBy(const Rect& box, Vec2 slide) {
    return {box.min() + slide, box.size()};
}

/// Whether one of the boxes, slid so, reaches into `other`; `outline` is theirs, before the slide.
bool oneReachesInto(const List<Rect>& boxes, const Rect& outline, Vec2 slide, const Rect& other) {
    return reachInto(slidBy(outline, slide), other) &&
           boxes.any([&](const Rect& box) { return reachInto(slidBy(box, slide), other); });
}

/// Whether the boxes, slid so, lie on one of the others.
bool liesOn(const List<Rect>& boxes, const List<Rect>& others, Vec2 slide = Vec2()) {
    const Rect outline = outlineOf(boxes);
    return others.any([&](const Rect& other) { return oneReachesInto(boxes, outline, slide, other); });
}

List<Rect> grown(const List<Rect>& boxes, float by) {
    List<Rect> larger;
    for (const Rect& box : boxes) {
        larger.push_back({box.min() - Vec2(by, by), box.size() + Vec2(by, by) * 2});
    }
    return larger;
}

List<Rect> shifted(const List<Rect>& boxes, Vec2 by) {
    List<Rect> moved;
    for (const Rect& box : boxes) {
        moved.push_back({box.min() + by, box.size()});
    }
    return moved;
}

/// The room between those of a label's pictures that stand one above the other, as between a shield and its name
/// plate: a marker that stood there would seem to carry the other's name.
List<Rect> roomsBetween(const List<Rect>& pictures) {
    List<Rect> boxes;
    for (const Rect& lower : pictures) {
        for (const Rect& upper : pictures) {
            const float left = std::max(lower.xMin(), upper.xMin());
            const float right = std::min(lower.xMax(), upper.xMax());
            if (right > left && lower.yMax() < upper.yMin()) {
                boxes.push_back(Rect::fromMinMax({left, lower.yMax()}, {right, upper.yMin()}));
            }
        }
    }
    return boxes;
}

/// A label's pictures and the room between them.
List<Rect> withTheRoomBetween(const List<Rect>& pictures) {
    List<Rect> boxes = pictures;
    boxes.append(roomsBetween(pictures));
    return boxes;
}

/// Of two labels that lie on each other, the one that gives way and slides.
bool givesWayTo(const Labels::Label& one, const Labels::Label& other) {
    if (one.moves() != other.moves()) {
        return one.moves();
    }
    return one.object()->name() > other.object()->name();
}

/// The pictures of the labels of one container that show this frame: as they stood when the first label asked, or
/// where they slid to since.
class LabelsThisFrame {
public:
    static LabelsThisFrame& of(const Ref<SceneObject>& container) {
        static LabelsThisFrame labels;
        if (labels._frame != Time::frameCount() || labels._container != container) {
            labels.measure(container);
        }
        return labels;
    }

    /// Those of all the others, or only of those that the label gives way to; with the room between each one's
    /// pictures, or not.
    List<Rect> others(const Labels::Label& label, bool onlyThoseItGivesWayTo, bool withTheRoom = false) const {
        List<Rect> boxes;
        for (const Shown& other : _shown) {
            if (other.label && other.label.get() != &label &&
                (!onlyThoseItGivesWayTo || givesWayTo(label, *other.label))) {
                boxes.append(other.pictures);
                if (withTheRoom) {
                    boxes.append(other.rooms);
                }
            }
        }
        return boxes;
    }

    /// The room between the shield and the name of each of the other places' markers.
    List<Rect> roomsOfOthers(const Labels::Label& label) const {
        List<Rect> boxes;
        for (const Shown& other : _shown) {
            if (other.label && other.label.get() != &label && !other.label->moves()) {
                boxes.append(other.rooms);
            }
        }
        return boxes;
    }

    void standsAt(const Labels::Label& label, const List<Rect>& boxes) {
        for (Shown& other : _shown) {
            if (other.label.get() == &label) {
                other.pictures = boxes;
                other.rooms = roomsBetween(boxes);
            }
        }
    }

private:
    /// A label's pictures, and the room between them, which every other label's search asks for.
    struct Shown {
        Ref<Labels::Label> label;
        List<Rect> pictures;
        List<Rect> rooms;
    };

    void measure(const Ref<SceneObject>& container) {
        _frame = Time::frameCount();
        _container = container;
        _shown.clear();
        for (const Ref<SceneObject>& child : container->children()) {
            if (const Ref<Labels::Label> label = child->getComponent<Labels::Label>();
                label && child->activeInHierarchy() && !label->givesWay()) {
                List<Rect> pictures = label->picturesWhereItGoes();
                List<Rect> rooms = roomsBetween(pictures);
                _shown.push_back({label, std::move(pictures), std::move(rooms)});
            }
        }
    }

    std::int64_t _frame = -1;
    Ref<SceneObject> _container;
    List<Shown> _shown;
};

/// How much of the boxes lies past the screen's edges, in square pixels.
float offScreen(const List<Rect>& boxes, Vec2 slide = Vec2()) {
    const Rect screen{Vec2(), Screen::size()};
    float outside = 0;
    for (const Rect& placed : boxes) {
        const Rect box = slidBy(placed, slide);
        const Rect inside = screen.intersection(box);
        outside += box.width * box.height - std::max(0.0f, inside.width) * std::max(0.0f, inside.height);
    }
    return outside;
}

/// Whether the boxes, slid so, lie on none of the others and no further past the screen's edges than they do.
bool standsClear(const List<Rect>& boxes, Vec2 slide, const List<Rect>& others) {
    // A square pixel of rounding.
    constexpr float kRounding = 1;
    return !liesOn(boxes, others, slide) && offScreen(boxes, slide) <= offScreen(boxes) + kRounding;
}

/// How far boxes that lie on a control slide one way to pass its far edge, less half the rims' room, which leaves no
/// doubt that they are clear; nothing where they lie on it nowhere.
float pastControl(const List<Rect>& boxes, Vec2 slide, Vec2 direction, const Rect& control) {
    float further = 0;
    for (const Rect& placed : boxes) {
        if (const Rect box = slidBy(placed, slide); reachInto(box, control)) {
            const Vec2 past = direction.x + direction.y > 0 ? control.max() - box.min() : box.max() - control.min();
            further = std::max(further,
                               std::abs(direction.x) * past.x + std::abs(direction.y) * past.y - kTouchingPixels / 2);
        }
    }
    return further;
}

/// The controls that one of the boxes could reach into while sliding along the other axis than `across`: those that
/// overlap one of them along `across` by more than the rims.
List<Rect> levelWith(const List<Rect>& boxes, int across, const List<Rect>& controls) {
    const auto levelAcross = [&](const Rect& box, const Rect& control) {
        return std::min(box.max()[across], control.max()[across]) - std::max(box.min()[across], control.min()[across]) >
               kTouchingPixels;
    };
    const Rect outline = outlineOf(boxes);
    List<Rect> level;
    for (const Rect& control : controls) {
        if (levelAcross(outline, control) && boxes.any([&](const Rect& box) { return levelAcross(box, control); })) {
            level.push_back(control);
        }
    }
    return level;
}

/// Where boxes that slide from `from` one way, past every control they lie on at a time, first lie on none; none
/// within `kSlidesPastControls`. Across the way the boxes keep their place, so `level` need hold only the controls
/// level with them there, as `levelWith` finds them.
std::optional<Vec2> slideAlong(const List<Rect>& boxes, Vec2 from, Vec2 direction, const List<Rect>& level) {
    const Rect outline = outlineOf(boxes);
    Vec2 slide = from;
    for (int step = 0; step <= kSlidesPastControls; ++step) {
        const Rect moved = slidBy(outline, slide);
        float further = 0;
        for (const Rect& control : level) {
            if (reachInto(moved, control)) {
                further = std::max(further, pastControl(boxes, slide, direction, control));
            }
        }
        if (further <= 0) {
            return slide;
        }
        slide += direction * further;
    }
    return std::nullopt;
}

/// The shortest slide, in screen pixels, up, down, left or right, that takes the boxes clear of the controls and no
/// further past the screen's edges; none where every way is blocked. With `turning`, a way may also turn once, where
/// it has passed one of the controls it lies on: as a plate in a corner of the screen, under one button and beside
/// another, slides out from under the first and then along the second.
std::optional<Vec2> wayClear(const List<Rect>& boxes, const List<Rect>& controls, bool turning = false) {
    std::optional<Vec2> best;
    const auto consider = [&](const std::optional<Vec2>& slide, const List<Rect>& others) {
        // Only a shorter way is tested for standing clear: the test costs far more than the lengths.
        if (slide && (!best || slide->length() < best->length()) && standsClear(boxes, *slide, others)) {
            best = slide;
        }
    };
    // A way keeps the boxes where they stand across it, so it can take them onto none but the controls level with
    // them there: those are sorted out once for each straight way's axis, and once for each turn.
    std::optional<List<Rect>> levelAcross[2];
    const Rect outline = outlineOf(boxes);
    for (const Vec2 direction : {Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)}) {
        const int across = direction.x != 0 ? 1 : 0;
        if (!turning) {
            if (!levelAcross[across]) {
                levelAcross[across] = levelWith(boxes, across, controls);
            }
            consider(slideAlong(boxes, Vec2(), direction, *levelAcross[across]), *levelAcross[across]);
            continue;
        }
        for (const Rect& control : controls) {
            if (const float past = reachInto(outline, control) ? pastControl(boxes, Vec2(), direction, control) : 0;
                past > 0) {
                const Vec2 turn = direction * past;
                const List<Rect> level = levelWith(shifted(boxes, turn), 1 - across, controls);
                for (const Vec2 side : {Vec2(direction.y, direction.x), Vec2(-direction.y, -direction.x)}) {
                    consider(slideAlong(boxes, turn, side, level), level);
                }
            }
        }
    }
    return best;
}

/// The nearest slide, ring by ring on a grid, that takes the boxes clear of the others and no further past the screen's
/// edges: the last way for a place's marker that every straight way and every way that turns once leaves on another,
/// as in a corner where a tooltip, the screen's buttons and other markers stand at once.
std::optional<Vec2> nearestClear(const List<Rect>& boxes, const List<Rect>& others) {
    constexpr float kGridPixels = 24;
    constexpr int kRings = 20;
    for (int ring = 1; ring <= kRings; ++ring) {
        std::optional<Vec2> best;
        const auto consider = [&](int x, int y) {
            const Vec2 slide = Vec2(float(x), float(y)) * kGridPixels;
            if ((!best || slide.length() < best->length()) && standsClear(boxes, slide, others)) {
                best = slide;
            }
        };
        for (int step = -ring; step <= ring; ++step) {
            consider(step, -ring);
            consider(step, ring);
            if (step != -ring && step != ring) {
                consider(-ring, step);
                consider(ring, step);
            }
        }
        if (best) {
            return best;
        }
    }
    return std::nullopt;
}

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
    _plateBox = box;
    Rect drawn = plateOnScreen(*name);
    _plateBox.reset();
    if (const Ref<SceneObject> container = object()->parent();
        _slide && _slide->to == anchoredPosition() && container) {
        const Vec2 pixelsPerUnit = RectTransform::of(container)->screenRect().size() / containerSize();
        drawn = {drawn.min() + (_slide->from - _slide->to) * pixelsPerUnit, drawn.size()};
    }
    const Vec2 wanted = GUIUtils::homeOnScreen(*_plateHome, placed, drawn, box.size() / units);
    if ((wanted - placed).length() <= PlateStillness) {
        return;
    }
    // A plate that leaves its marker may pass over a neighbour's: it draws last, so that its name is not hidden.
    if (placed == *_plateHome) {
        object()->setAsLastSibling();
    }
    name->setAnchoredPosition(wanted);
}

void Label::giveWay(bool giving) {
    if (std::exchange(_givesWay, giving) == giving) {
        return;
    }
    const Ref<CanvasGroup> group = object()->getOrAddComponent<CanvasGroup>();
    group->setAlpha(giving ? 0 : 1);
    group->setBlocksRaycasts(!giving);
}

// In the order of a search for the images below it: parents before children, what is switched off passed over.
List<Rect> Label::shownPictures() const {
    List<Rect> boxes;
    const std::function<void(const SceneObject&)> visit = [&](const SceneObject& part) {
        for (const Ptr<Component>& component : part.componentList()) {
            if (const auto* picture = componentAs<Image>(*component);
                picture && picture->isActiveAndEnabled() && picture->raycastTarget()) {
                if (const Rect drawn = picture->rectTransform()->screenRect(); !drawn.empty()) {
                    boxes.push_back(drawn);
                }
            }
        }
        for (const Ptr<SceneObject>& child : part.childList()) {
            if (child->activeSelf()) {
                visit(*child);
            }
        }
    };
    visit(*object());
    return boxes;
}

List<Rect> Label::picturesWhereItGoes() const {
    const List<Rect> boxes = shownPictures();
    const Ref<SceneObject> container = object()->parent();
    if (!_aim || !_slide || !container) {
        return boxes;
    }
    const Vec2 pixelsPerUnit = RectTransform::of(container)->screenRect().size() / containerSize();
    return shifted(boxes, (*_aim - (_slide->to - _slide->from)) * pixelsPerUnit);
}

std::optional<Vec2> Label::slideClear(const List<Rect>& home, Vec2 slid, const List<Rect>& controls) {
    // A marker that another stands between its shield and its name seems to carry the other's name: it keeps the room
    // between its own pictures clear, and keeps out of the room between another's, wherever such a way is near.
    const LabelsThisFrame& labels = LabelsThisFrame::of(object()->parent());
    List<Rect> mustClear = controls;
    mustClear.append(labels.others(*this, true));
    // A sailing ship's marker, which gives way to the places' and shows no name, leaves that to them.
    if (moves()) {
        if (!liesOn(home, mustClear)) {
            return Vec2();
        }
        if (slid != Vec2() && standsClear(home, slid, mustClear)) {
            if (_steppedBackAt) {
                return slid;
            }
            const std::optional<Vec2> way = wayClearOf(home, mustClear, controls, true);
            return way && way->length() <= slid.length() * kMuchShorter ? *way : slid;
        }
        return wayClearOf(home, mustClear, controls, false);
    }
    const List<Rect> together = withTheRoomBetween(home);
    // Into the room of one that it does not give way to as well: that one could clear it only by moving all of itself.
    List<Rect> roomClear = mustClear;
    roomClear.append(labels.roomsOfOthers(*this));
    if (!liesOn(together, roomClear)) {
        _keepsNoRoom = false;
        return Vec2();
    }
    // Where it stands clear already it stays, or two markers that slide beside each other would change places in every
    // frame; unless a way much shorter has opened since, as where it chose while the map still zoomed in. One that
    // found no way with its room clear last time stays while it lies on nothing.
    // Only the straight ways are looked at in every frame: the longer search runs when it has to move.
    if (slid != Vec2() &&
        (_keepsNoRoom ? standsClear(home, slid, mustClear) : standsClear(together, slid, roomClear))) {
        if (_steppedBackAt) {
            return slid;
        }
        std::optional<Vec2> way = roomyWayClearOf(together, roomClear, controls, true);
        if (!way && _keepsNoRoom) {
            way = wayClearOf(home, mustClear, controls, true);
        }
        return way && way->length() <= slid.length() * kMuchShorter ? *way : slid;
    }
    // Not at the price of a long way from its place, though: a marker far from its island reads no better.
    const std::optional<Vec2> plain = wayClearOf(home, mustClear, controls, false);
    const std::optional<Vec2> roomy = roomyWayClearOf(together, roomClear, controls, false);
    _keepsNoRoom = !roomy || (plain && roomy->length() > plain->length() + kRoomDetourPixels);
    return _keepsNoRoom ? plain : roomy;
}

std::optional<Vec2> Label::roomyWayClearOf(const List<Rect>& together, const List<Rect>& roomClear,
                                           const List<Rect>& controls, bool straightOnly) const {
    // The shorter of the best straight way and the best that turns once after passing what it lies on: a way straight
    // past a neighbour and the room under its shield is often much longer than one that steps aside.
    const auto shortest = [&](const List<Rect>& avoided) {
        std::optional<Vec2> way = wayClear(together, avoided);
        if (!straightOnly) {
            if (const std::optional<Vec2> turned = wayClear(together, avoided, true);
                turned && (!way || turned->length() < way->length())) {
                way = turned;
            }
        }
        return way;
    };
    // Beside every other marker and its room where there is room, so as to hide none; else beside those it gives way
    // to.
    List<Rect> everything = controls;
    everything.append(LabelsThisFrame::of(object()->parent()).others(*this, false));
    everything.append(LabelsThisFrame::of(object()->parent()).roomsOfOthers(*this));
    for (const List<Rect>* avoided : std::array<const List<Rect>*, 2>{&everything, &roomClear}) {
        if (const std::optional<Vec2> way = shortest(*avoided)) {
            return *way;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> Label::wayClearOf(const List<Rect>& home, const List<Rect>& mustClear, const List<Rect>& controls,
                                      bool straightOnly) const {
    // Beside every other marker where there is room, so as to hide none.
    List<Rect> everything = controls;
    everything.append(LabelsThisFrame::of(object()->parent()).others(*this, false));
    for (const List<Rect>* avoided : std::array<const List<Rect>*, 2>{&everything, &mustClear}) {
        if (const std::optional<Vec2> way = wayClear(home, *avoided)) {
            return *way;
        }
    }
    if (straightOnly) {
        return std::nullopt;
    }
    // Where no straight way is clear, as in a corner of the screen where the screen's buttons stand, the shortest that
    // turns once: clear of those it gives way to only, as a long way round every marker takes it far from its place,
    // and with no marker between a shield and its name, which such a way round easily leaves there.
    List<Rect> roomClear = controls;
    roomClear.append(LabelsThisFrame::of(object()->parent()).others(*this, true, true));
    if (const std::optional<Vec2> way = wayClear(withTheRoomBetween(home), roomClear, true)) {
        return *way;
    }
    // A sailing ship's marker gives way where it finds no room, until it sails on: the places' markers stay where the
    // player finds them.
    if (moves()) {
        return std::nullopt;
    }
    if (const std::optional<Vec2> way = nearestClear(withTheRoomBetween(home), roomClear)) {
        return *way;
    }
    return wayClear(home, controls).value_or(wayClear(home, controls, true).value_or(Vec2()));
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
    const Rect area = RectTransform::of(container)->screenRect();
    const List<Rect> boxes = shownPictures();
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
    const std::optional<Vec2> slide = slideClear(moves() ? grown(home, kSailingRoomPixels) : home, aimed, controls);
    giveWay(!slide);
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
    LabelsThisFrame::of(container).standsAt(*this, shifted(home, aim));
}

void Label::follow() {
    if (!_target || !environmentCamera() || !_environmentCamera->enabled()) {
        return;
    }
    const Transform& eye = *_environmentCamera->transform();
    const View view{_target->labelAnchorPosition(), eye.localPosition(), eye.localRotation(),
                    _environmentCamera->fieldOfView, containerSize()};
    // All the inputs are compared and kept at once: a change of several in one frame needs one recomputation only.
    if (std::exchange(_lastView, view) == view) {
        return;
    }
    // A point behind the camera is mirrored, so that its arrow still shows the way.
    const Vec3 projected = _environmentCamera->worldToViewportPoint(view.anchor);
    _targetViewportPos = projected.xy() * math::sign(projected.z);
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
