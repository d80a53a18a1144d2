#include "game/map/labels/Label.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"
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
#include <set>

namespace tw {
namespace {

/// A control as large as a good part of the screen is a ground that closes what stands on it, such as an open row of
/// the navigation bar: the map shows beneath it.
constexpr float kGroundShare = 0.25f;

/// How far, in screen pixels, two labels may reach into each other before one gives way: their shadows and rims.
constexpr float kTouchingPixels = 4;

bool reachInto(const Rect& one, const Rect& other, float depth) {
    const Rect both = one.intersection(other);
    return both.width > depth && both.height > depth;
}

bool reachInto(const List<Rect>& one, const List<Rect>& other, float depth) {
    return one.any(
        [&](const Rect& box) { return other.any([&](const Rect& next) { return reachInto(box, next, depth); }); });
}

/// Where the controls over the labels stand this frame: the top bar's parts, the navigation bar's buttons, and the
/// buttons of the screen that holds the labels, but for the labels' own. Every label asks, and working it out for each
/// costs a quarter of a map frame.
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
    if (const Ref<StatsPanel> bar = SceneObjects::StatsPanel::instance()) {
        rects = bar->shownScreenRects();
    }
    const Vec2 screen = Screen::size();
    const auto addControls = [&](const Ref<SceneObject>& holder) {
        for (const Ref<Selectable>& control : holder->getComponentsInChildren<Selectable>()) {
            if (control->isActiveAndEnabled() && control->isInteractable() &&
                !control->object()->isChildOf(container)) {
                const Ref<Graphic> picture = control->targetGraphic();
                const Rect box = RectTransform::of(picture ? picture->object() : control->object())->screenRect();
                if (!box.empty() && box.width * box.height <= kGroundShare * screen.x * screen.y) {
                    rects.push_back(box);
                }
            }
        }
    };
    if (const Ref<TransitionPanel> navigation = SceneObjects::TransPanel::instance()) {
        addControls(navigation->object());
    }
    if (const Ref<GUIScreen> view = container->getComponentInParent<GUIScreen>()) {
        addControls(view->object());
    }
    return rects;
}

/// The share of the screen's width at either edge where a button belongs to the column of that side.
constexpr float kColumnShare = 0.2f;

/// Wide controls (the top bar's counters) are no column's buttons.
bool isColumnButton(const Rect& box) {
    return box.width <= box.height * 1.5f;
}

/// The columns of buttons at the screen's edges this frame, from the controls over the labels.
template <class Columns>
Columns columnsOf(const List<Rect>& controls) {
    Columns columns;
    const float width = Screen::size().x;
    const auto add = [](float& bottom, float& top, const Rect& box) {
        bottom = top > bottom ? std::min(bottom, box.yMin()) : box.yMin();
        top = std::max(top, box.yMax());
    };
    for (const Rect& box : controls) {
        if (!isColumnButton(box)) {
            continue;
        }
        if (box.center().x < width * kColumnShare) {
            columns.leftEdge = std::max(columns.leftEdge, box.xMax());
            add(columns.leftBottom, columns.leftTop, box);
        } else if (box.center().x > width * (1 - kColumnShare)) {
            columns.rightEdge =
                columns.rightTop > columns.rightBottom ? std::min(columns.rightEdge, box.xMin()) : box.xMin();
            add(columns.rightBottom, columns.rightTop, box);
        }
    }
    return columns;
}

/// The labels of one container that give way this frame: in the order of their ranks, each label that lies on one kept
/// before it gives way, until the player zooms in to tell them apart. A region's label never does: it is the only way
/// into its region. The boxes are those that each label measured last, a frame old for the labels that have not moved
/// yet in this one.
const std::set<const Labels::Label*>& givingWayThisFrame(const Ref<SceneObject>& container) {
    static std::int64_t frame = -1;
    static Ref<SceneObject> measured;
    static std::set<const Labels::Label*> giving;
    if (frame == Time::frameCount() && measured == container) {
        return giving;
    }
    frame = Time::frameCount();
    measured = container;
    giving.clear();
    List<Ref<Labels::Label>> labels;
    for (const Ref<SceneObject>& child : container->children()) {
        const Ref<Labels::Label> label = child->getComponent<Labels::Label>();
        if (label && child->activeInHierarchy() && label->standsOnTheMap() && !label->shownBoxes().empty()) {
            labels.push_back(label);
        }
    }
    // Of two of a rank, the one nearer the eye, lower on the screen, stays: it stands before the other.
    const auto lowest = [](const Ref<Labels::Label>& label) {
        float bottom = label->shownBoxes().front().yMin();
        for (const Rect& box : label->shownBoxes()) {
            bottom = std::min(bottom, box.yMin());
        }
        return bottom;
    };
    std::stable_sort(labels.begin(), labels.end(), [&](const Ref<Labels::Label>& one, const Ref<Labels::Label>& other) {
        return one->rank() != other->rank() ? one->rank() > other->rank() : lowest(one) < lowest(other);
    });
    List<List<Rect>> kept;
    for (const Ref<Labels::Label>& label : labels) {
        // Only what passes by gives way. Places stay, even where two of them overlap at a distant view: a place that
        // hid itself there would be out of the player's reach, lessons' and events' places included.
        const bool yields = label->rank() == Labels::Label::PassingRank;
        if (yields &&
            kept.any([&](const List<Rect>& boxes) { return reachInto(boxes, label->shownBoxes(), kTouchingPixels); })) {
            giving.insert(label.get());

        } else {
            kept.push_back(label->shownBoxes());
        }
    }
    return giving;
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
    return besideTheColumns(Vec2::max(Vec2::min(_targetViewportPos, farCorner), Vec2::one() - farCorner) *
                            containerSize());
}

Vec2 Label::besideTheColumns(Vec2 place) const {
    const Ref<SceneObject> container = object()->parent();
    if (!mayGoUnderControls() || _reach.empty() || !container) {
        return place;
    }
    const Rect area = RectTransform::of(container)->screenRect();
    const Vec2 units = containerSize();
    if (area.width <= 0 || area.height <= 0 || units.x <= 0) {
        return place;
    }
    const float pixelsPerUnit = area.width / units.x;
    const Vec2 point = area.min() + place * pixelsPerUnit;
    const Rect shown{point.x + _reach.x, point.y + _reach.y, _reach.width, _reach.height};
    const auto spans = [&](float bottom, float top) {
        return top > bottom && shown.yMin() < top && shown.yMax() > bottom;
    };
    float slide = 0;
    if (spans(_columns.leftBottom, _columns.leftTop) && shown.xMin() < _columns.leftEdge) {
        slide = _columns.leftEdge - shown.xMin();
    } else if (spans(_columns.rightBottom, _columns.rightTop) && shown.xMax() > _columns.rightEdge) {
        slide = _columns.rightEdge - shown.xMax();
    }
    return place + Vec2(slide / pixelsPerUnit, 0);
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
    // The plate grows with its name, and with the zoom's animation.
    keepPlateOnScreen();
    // In every frame, since the top bar and the screen's buttons come and go without the map moving.
    keepClearOfControls();
    // What the next frame's place stands beside: the pictures as they grew, with the plate.
    if (!_shownBoxes.empty()) {
        Rect all = _shownBoxes.front();
        for (const Rect& box : _shownBoxes) {
            all = all.united(box);
        }
        const Vec2 point = RectTransform::of(object())->screenRect().center();
        _reach = {all.x - point.x, all.y - point.y, all.width, all.height};
    } else {
        _reach = {};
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
    return plate.screenRect();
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
    const Rect drawn = plateOnScreen(*name);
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

List<Rect> Label::picturesOf(const Ref<SceneObject>& part) {
    List<Rect> boxes;
    if (!part || !part->activeInHierarchy()) {
        return boxes;
    }
    for (const Ref<Image>& picture : part->getComponentsInChildren<Image>()) {
        if (picture->isActiveAndEnabled() && picture->raycastTarget()) {
            if (const Rect drawn = picture->rectTransform()->screenRect(); !drawn.empty()) {
                boxes.push_back(drawn);
            }
        }
    }
    return boxes;
}

bool Label::givesWay() const {
    const Ref<SceneObject> container = object()->parent();
    return container && givingWayThisFrame(container).contains(this);
}

void Label::keepClearOfControls() {
    const Ref<SceneObject> container = object()->parent();
    const List<Ref<SceneObject>> parts = fadingParts();
    List<List<Rect>> pictures;
    _shownBoxes.clear();
    for (const Ref<SceneObject>& part : parts) {
        pictures.push_back(picturesOf(part));
        _shownBoxes.append(pictures.back());
    }
    if (_shownBoxes.empty() || !container) {
        return;
    }
    const bool givingWay = standsOnTheMap() && givesWay();
    for (int index = 0; index < parts.count(); ++index) {
        // How far, in screen pixels, the deepest of the part's pictures reaches under a control.
        float covered = 0;
        if (mayGoUnderControls()) {
            for (const Rect& control : controlsThisFrame(container)) {
                for (const Rect& picture : pictures[index]) {
                    if (reachInto(control, picture, 0)) {
                        const Rect both = control.intersection(picture);
                        covered = std::max(covered, std::min(both.width, both.height));
                    }
                }
            }
        }
        const float alpha = givingWay ? 0 : math::clamp01(1 - covered / FadeUnderControlsPixels);
        fadeTo(parts[index], alpha, alpha > HalfFaded);
    }
}

void Label::fadeTo(const Ref<SceneObject>& part, float alpha, bool takesTaps) {
    if (!part) {
        return;
    }
    const Ref<CanvasGroup> group = part->getOrAddComponent<CanvasGroup>();
    if (group->alpha() != alpha || group->blocksRaycasts() != takesTaps) {
        group->setAlpha(alpha);
        group->setBlocksRaycasts(takesTaps);
    }
}

void Label::follow() {
    if (!_target || !environmentCamera() || !_environmentCamera->enabled()) {
        return;
    }
    const Transform& eye = *_environmentCamera->transform();
    if (const Ref<SceneObject> container = object()->parent()) {
        _columns = columnsOf<Columns>(controlsThisFrame(container));
    }
    const View view{_target->labelAnchorPosition(),
                    eye.localPosition(),
                    eye.localRotation(),
                    _environmentCamera->fieldOfView,
                    containerSize(),
                    _columns,
                    _reach};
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
