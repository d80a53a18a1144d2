#include "game/map/labels/Label.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/chat/taunts/TauntBubble.h"
#include "game/chat/taunts/TauntMessenger.h"
#include "game/core/scene/CameraHelper.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/gui/controls/badges/Notifiable.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/map/labels/LabelsLayer.h"
#include "game/map/labels/MarkerLayout.h"
#include "game/map/scene/MapSceneObject.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace tw {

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

/// A picture fainter than this shows nothing to hide a name under, as the clear box that a chest takes its taps by.
constexpr float kSeenAlpha = 0.5f;

/// Adds the screen boxes of what shows of a part and takes taps, and of the names it shows, parents before children;
/// what is switched off is passed over, and so is `leftOut`. A part drawn on a canvas of its own, as a rival's taunt,
/// is laid over the map a moment: no part of where the marker stands.
void addShownPictures(const SceneObject& part, List<Rect>& boxes, const SceneObject* leftOut) {
    for (const Ptr<Component>& component : part.componentList()) {
        const auto* picture = dynamic_cast<const Graphic*>(component.get());
        if (!picture || !picture->isActiveAndEnabled() || picture->color().a < kSeenAlpha) {
            continue;
        }
        const auto* name = dynamic_cast<const Text*>(picture);
        // A won place shows its bare name, with no plate: it counts as a plate would.
        const bool counts = name ? !name->text().empty() : picture->raycastTarget();
        if (const Rect drawn = picture->rectTransform()->screenRect(); counts && !drawn.empty()) {
            boxes.push_back(drawn);
        }
    }
    for (const Ptr<SceneObject>& child : part.childList()) {
        if (const RectTransform* rect = RectTransform::pointerOf(child.get());
            child->activeSelf() && child.get() != leftOut && !(rect && rect->holdsCanvas())) {
            addShownPictures(*child, boxes, leftOut);
        }
    }
}

std::optional<Rect> unitedBox(const List<Rect>& boxes) {
    std::optional<Rect> all;
    for (const Rect& box : boxes) {
        all = all ? all->united(box) : box;
    }
    return all;
}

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
    ++_shownStates;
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
    return placeAt(_targetViewportPos, visibleOffset(), containerSize());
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
    if (!_layer) {
        if (const Ref<SceneObject> container = object()->parent()) {
            _layer = container->getOrAddComponent<LabelsLayer>();
            _layer->add(Ref<Label>(this));
        }
    }
    follow();
    fade();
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
    _lastView = view;
    // A point behind the camera is mirrored, so that its arrow still shows the way.
    const Vec3 projected = _environmentCamera->worldToViewportPoint(view.anchor);
    _targetViewportPos = projected.xy() * math::sign(projected.z);
    _isInSceenCenter = isTargetWithin(kScreenCenterOffset);
    if (const bool inRange = isTargetWithin(visibleOffset()); std::exchange(_isInScreenRange, inRange) != inRange) {
        onVisibleChange();
    }
    ++_shownStates;
    if (visibleElements()) {
        updatePosition();
    }
}

Ref<RectTransform> Label::plate() const {
    if (!_plateLookedUp) {
        _plateLookedUp = true;
        if (const Ref<SceneObject> found = object()->findDescendant(PlateName)) {
            _plate = RectTransform::of(found);
        }
    }
    return _plate;
}

Ref<RectTransform> Label::shield() const {
    if (!_shieldLookedUp) {
        _shieldLookedUp = true;
        if (const Ref<SceneObject> found = object()->findDescendant(ShieldName)) {
            _shield = RectTransform::of(found);
        }
    }
    return _shield;
}

Ref<SceneObject> Label::tauntPart() const {
    const Ref<TauntMessenger> taunts = messenger();
    const Ref<TauntBubble> bubble = taunts ? taunts->shownBubble() : nullptr;
    return bubble && bubble->besideItsCaptain() ? bubble->object() : nullptr;
}

Label::Looks Label::looks() const {
    Looks now;
    now.at = anchoredPosition();
    now.active = object()->activeInHierarchy();
    now.pointer = pointsFromTheEdge();
    now.shownStates = _shownStates;
    if (const Ref<RectTransform> name = plate()) {
        now.plateAt = name->anchoredPosition();
        now.plateScale = name->localScale();
        now.plateSize = name->rect().size();
    }
    if (const Ref<RectTransform> mark = shield()) {
        now.shieldAt = mark->localPosition();
    }
    if (const Ref<SceneObject> taunt = tauntPart()) {
        now.tauntScale = taunt->transform()->localScale();
    }
    return now;
}

bool Label::changedSinceAsked() {
    const Looks now = looks();
    if (_lastLooks == now) {
        return false;
    }
    _lastLooks = now;
    return true;
}

std::optional<MarkerBoxes> Label::boxes() const {
    if (!object()->activeInHierarchy()) {
        return std::nullopt;
    }
    using Kind = MarkerBoxes::Kind;
    MarkerBoxes boxes;
    boxes.kind = pointsFromTheEdge() ? Kind::Arrow : moves() ? Kind::Ship : Kind::Place;
    boxes.name = object()->name();
    const Ref<RectTransform> name = plate();
    addShownPictures(*object(), boxes.marker, name ? name->object().get() : nullptr);
    if (name && name->object()->activeInHierarchy()) {
        List<Rect> plateBoxes;
        addShownPictures(*name->object(), plateBoxes, nullptr);
        boxes.plate = unitedBox(plateBoxes);
    }
    if (const Ref<SceneObject> taunt = tauntPart()) {
        boxes.taunt = RectTransform::of(taunt)->screenRect();
    }
    return boxes;
}

List<Rect> Label::shownPictures() const {
    List<Rect> boxes;
    const Ref<RectTransform> name = plate();
    addShownPictures(*object(), boxes, _plateHiding.hidden && name ? name->object().get() : nullptr);
    return boxes;
}

void Label::showOnly(const MarkerShows& shows) {
    hide(_wholeHiding, !shows.marker, wholePart());
    const Ref<RectTransform> name = plate();
    hide(_plateHiding, !shows.plate, name ? name->object() : nullptr);
    hide(_tauntHiding, !shows.taunt, tauntPart());
    _fading = true;
}

void Label::hide(Hiding& hiding, bool wanted, const Ref<SceneObject>& part) {
    // A part that is not there, as a taunt between two bubbles, has nothing to hide: it is measured anew once it shows.
    wanted = wanted && part;
    const float now = Time::unscaledTime();
    // It stays hidden from the last moment it lay on another, not from when it first did.
    if (wanted || hiding.wanted) {
        hiding.since = now;
    }
    hiding.wanted = wanted;
    // At once, in the frame in which it comes to lie on another: only the way back fades in.
    if (wanted && !hiding.hidden && part) {
        hiding.hidden = true;
        const Ref<CanvasGroup> group = part->getOrAddComponent<CanvasGroup>();
        group->setAlpha(0);
        group->setBlocksRaycasts(false);
    }
}

void Label::fade() {
    if (!_fading) {
        return;
    }
    const float now = Time::unscaledTime();
    bool fading = false;
    const auto step = [&](Hiding& hiding, const Ref<SceneObject>& part) {
        if (hiding.hidden && !hiding.wanted && now - hiding.since >= HideSeconds) {
            hiding.hidden = false;
            if (part) {
                part->getOrAddComponent<CanvasGroup>()->setBlocksRaycasts(true);
            }
        }
        fading |= hiding.hidden != hiding.wanted || (part && !hiding.hidden && fadeIn(part));
    };
    step(_wholeHiding, wholePart());
    const Ref<RectTransform> name = plate();
    step(_plateHiding, name ? name->object() : nullptr);
    step(_tauntHiding, tauntPart());
    _fading = fading;
}

bool Label::fadeIn(const Ref<SceneObject>& part) {
    const Ref<CanvasGroup> group = part->getComponent<CanvasGroup>();
    if (!group || group->alpha() >= 1) {
        return false;
    }
    group->setAlpha(std::min(1.0f, group->alpha() + Time::unscaledDeltaTime() / FadeSeconds));
    return group->alpha() < 1;
}

} // namespace Labels
} // namespace tw
