#include "game/map/labels/Label.h"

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
#include "game/gui/core/utils/GUIUtils.h"
#include "game/map/scene/MapSceneObject.h"

namespace tw {
namespace {

/// Where the top bar stands this frame. Every label asks, and working it out for each costs a quarter of a map frame.
const List<Rect>& topBarThisFrame(const StatsPanel& bar) {
    static std::int64_t frame = -1;
    static Ref<const StatsPanel> measured;
    static List<Rect> rects;
    if (frame != Time::frameCount() || measured != &bar) {
        frame = Time::frameCount();
        measured = &bar;
        rects = bar.shownScreenRects();
    }
    return rects;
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
    // In every frame, since the top bar comes and goes without the map moving.
    keepClearOfTopBar();
    // And since the plate grows with its name, and with the zoom's animation.
    keepPlateOnScreen();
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

void Label::keepClearOfTopBar() {
    const Ref<SceneObject> marker = markerPart();
    const Ref<SceneObject> fading = fadingPart();
    if (!marker || !fading) {
        return;
    }
    const Rect shown = RectTransform::of(marker)->screenRect();
    const Ref<StatsPanel> bar = SceneObjects::StatsPanel::instance();
    float covered = 0;
    if (bar && mayGoUnderTopBar()) {
        for (const Rect& part : topBarThisFrame(*bar)) {
            if (part.overlaps(shown)) {
                covered = std::max(covered, shown.yMax() - part.yMin());
            }
        }
    }
    const float alpha = math::clamp01(1 - covered / (shown.height * FadeUnderTopBar));
    const Ref<CanvasGroup> group = fading->getOrAddComponent<CanvasGroup>();
    if (group->alpha() != alpha) {
        group->setAlpha(alpha);
        group->setBlocksRaycasts(alpha > 0.5f);
    }
}

void Label::follow() {
    if (!_target || !environmentCamera() || !_environmentCamera->enabled()) {
        return;
    }
    const Transform& eye = *_environmentCamera->transform();
    const View view{_target->labelAnchorPosition(), eye.localPosition(), eye.localRotation(),
                    _environmentCamera->fieldOfView, containerSize()};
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
