/*
 * Keeps the gesture widgets ready and passes each one through a showing: load, start, outcome,
 * release. Loading makes a widget current and gives it its time and meta, and starting sets its
 * clock going. Its events come back here, where they are forwarded to the battle, announced on the
 * bus and followed by the release of the current gesture. Release only forgets the widget; it
 * leaves the screen through its own stop. The selector belongs to the scene and is neither
 * created, moved nor switched off like the others.
 */
#include "game/battle/scene/gestures/GestureManagerView.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/engine/steps/GestureMeta.h"
#include "game/battle/scene/gestures/GestureMultiSelect.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/resources/IResourceManager.h"
#include "game/graphics/particles/IParticlePlayer.h"

namespace tw {
namespace {

constexpr const char* kWidgetNames[] = {"Click", "MultiClick", "Circle",     "ClickFree", "CircleFree", "MultiSelect",
                                        "Tap",   "SwipeLeft",  "SwipeRight", "SwipeUp",   "SwipeDown"};

// The interface gives no scene object, so it is reached through the widget's rectangle.
Ref<SceneObject> objectOf(const Ref<ISpecialGesture>& gesture) {
    return gesture->gestureRectTransform()->object();
}

} // namespace

TW_FIELDS(GestureManagerView, gestureParentObj, selector2D);

void GestureManagerView::init(Ptr<IParticlePlayer> particlePlayer, Ptr<IEventDispatcher> eventDispatcher,
                              Ptr<IResourceManager> resourceManager) {
    _particlePlayer = std::move(particlePlayer);
    _eventDispatcher = std::move(eventDispatcher);
    _resourceManager = std::move(resourceManager);

    listen(GlobalEventsName::GestureLockFail, bind(this, [this](const Payload& parameter) {
               // An event without a grade lifts the lock.
               const QTEResult* grade = parameter.find<QTEResult>();
               tutorialLockGestureFailMinResult = grade ? std::optional(*grade) : std::nullopt;
           }));
    listen(GlobalEventsName::GestureEnabled,
           bind(this, [this](const Payload& parameter) { gestureEnable = parameter.as<bool>(); }));
    listen(GlobalEventsName::GestureShow, bind(this, [this](const Payload&) { setCurrentVisible(true); }));
    listen(GlobalEventsName::GestureHide, bind(this, [this](const Payload&) { setCurrentVisible(false); }));
    listen(GlobalEventsName::ShotPaused, bind(this, [this](const Payload&) { setCurrentPaused(true); }));
    listen(GlobalEventsName::ShotPlayed, bind(this, [this](const Payload&) { setCurrentPaused(false); }));
    // This comes last because creating the widgets needs the resource manager stored above.
    createAllGestures();
}

void GestureManagerView::listen(const char* eventName, Action<const Payload&> handler) {
    if (_eventDispatcher) {
        _subscriptions.push_back(_eventDispatcher->addEventListener(eventName, std::move(handler)));
    }
}

void GestureManagerView::shutdown() {
    // The list is emptied before the loop, so a call by hand followed by the one on destruction
    // disposes of each subscription once.
    for (const Ptr<IDisposable>& subscription : std::exchange(_subscriptions, {})) {
        subscription->Dispose();
    }
}

void GestureManagerView::createAllGestures() {
    for (const char* name : kWidgetNames) {
        // A name without a template is stored empty, and `loadGesture` tries it again when it is
        // asked for.
        _gesturesHash[name] = createGesture(name);
    }
}

Ref<ISpecialGesture> GestureManagerView::createGesture(const std::string& name) {
    Ref<ISpecialGesture> gesture;
    if (name == SelectorName) {
        gesture = selector2D;
    } else if (const Ptr<SceneObject> pattern =
                   _resourceManager->getResource<SceneObject>(format(GesturesPath, name))) {
        const Ref<SceneObject> widget = instantiate(*pattern, object());
        // `currentName` later reads this name back for the bus, so it must stay equal to the key.
        widget->setName(name);
        widget->setActive(false);
        gesture = widget->getComponent<ISpecialGesture>();
    }
    if (gesture) {
        // The handlers are added here, once for each widget created, and not at each showing,
        // which would report one outcome several times.
        gesture->onGestureComplete += bind(this, &GestureManagerView::gestureComplete);
        gesture->onGestureData += bind(this, &GestureManagerView::gestureData);
        gesture->onHideComplete += bind(this, &GestureManagerView::hideComplete);
    }
    return gesture;
}

Ref<ISpecialGesture> GestureManagerView::loadGesture(const std::string& gestureName, Vec2 position, Vec3 scale) {
    if (!_gesturesHash[gestureName]) {
        _gesturesHash[gestureName] = createGesture(gestureName);
    }
    const Ref<ISpecialGesture> gesture = _gesturesHash[gestureName];
    // Set even when nothing was found, so that a failed load does not leave the former gesture
    // current.
    _currentGesture = gesture;
    if (!gesture) {
        return nullptr;
    }
    if (!isSelector(gesture)) {
        const Ref<RectTransform> rect = gesture->gestureRectTransform();
        // The reset comes before the switching off and on, so that a result routine from the last
        // showing cannot reach the new one.
        gesture->resetGesture();
        // Going off and on again makes a widget that still shows its last result start afresh.
        rect->object()->setActive(false);
        rect->object()->setParent(gestureParentObj, false);
        if (position != Vec2()) {
            rect->setAnchoredPosition(position);
        }
        rect->setLocalScale(scale);
        rect->object()->setActive(true);
    }
    gesture->animateShow();
    return gesture;
}

Ref<ISpecialGesture> GestureManagerView::loadGesture(const std::string& gestureName,
                                                     const Ptr<GestureChangedMeta>& meta) {
    const Ref<ISpecialGesture> gesture =
        loadGesture(gestureName, meta->positionChanged ? meta->gesturePosition : Vec2(),
                    meta->scaleChanged ? meta->gestureScale : Vec3::one());
    if (gesture) {
        // Both calls must come before `startGesture`, which reads the clock that the meta selects.
        // A meta without a duration falls back on the widget's default, so a time from an earlier
        // showing is not carried over.
        gesture->setGestureTime(meta->durationChanged ? meta->gestureDuration : gesture->getDefaultDuration());
        gesture->setMeta(meta);
    }
    return gesture;
}

void GestureManagerView::startGesture() {
    // The local copy keeps the widget at hand while listeners run, and they run before its clock
    // starts.
    const Ref<ISpecialGesture> gesture = _currentGesture;
    if (!gesture) {
        return;
    }
    if (_eventDispatcher) {
        _eventDispatcher->executeEventImmediately(GlobalEventsName::GestureShowed, currentName());
    }
    gesture->startGesture();
}

void GestureManagerView::endGestureTime(const Ref<ISpecialGesture>& gesture) {
    // No argument means the current gesture, whichever it is. A caller that names a gesture no
    // longer current changes nothing, so a late time-out cannot fail its successor.
    if (_currentGesture && (!gesture || gesture == _currentGesture)) {
        gestureFail();
    }
}

void GestureManagerView::hideGesture() {
    if (_currentGesture) {
        // The widget stays current here, as only `stopGesture` of this class lets it go.
        _currentGesture->stopGesture();
    }
}

void GestureManagerView::gestureComplete(QTEResult result) {
    if (!gestureEnable) {
        return;
    }
    // The battle hears first, and its listener may already have let the gesture go, hence the test
    // after it. The name and the effect are taken from the current gesture, so both must come
    // before the release.
    onGestureComplete(result);
    if (_currentGesture) {
        announce(GlobalEventsName::GestureSuccess, currentName());
        playParticle(_currentGesture->successParticle());
        stopGesture();
    }
}

void GestureManagerView::gestureData(int heroId) {
    if (gestureEnable) {
        onGestureData(heroId);
        announce(GlobalEventsName::GestureSuccess, currentName());
        stopGesture();
    }
}

void GestureManagerView::gestureFail() {
    // Under a lock the gesture stays current, and the player can go on trying. The only caller,
    // `endGestureTime`, has made sure that there is a current gesture.
    if (!gestureEnable || tutorialLockGestureFailMinResult) {
        return;
    }
    playParticle(_currentGesture->failParticle());
    if (isSelector(_currentGesture)) {
        // Left to its own time-out, it would go on offering a choice that the battle has already made.
        _currentGesture->stopGesture();
    }
    stopGesture();
}

void GestureManagerView::stopGesture() {
    // Clearing and testing in one step announces the close once for each gesture, however many
    // paths lead here.
    if (std::exchange(_currentGesture, nullptr)) {
        announce(GlobalEventsName::GestureClose, {});
    }
}

void GestureManagerView::hideComplete(Ref<ISpecialGesture> gesture) {
    if (!isSelector(gesture)) {
        // The widget goes back under the manager, out of the parent that `loadGesture` gave it for
        // the showing.
        objectOf(gesture)->setActive(false);
        objectOf(gesture)->setParent(object(), false);
    }
}

void GestureManagerView::setCurrentVisible(bool visible) {
    if (_currentGesture) {
        objectOf(_currentGesture)->setActive(visible);
    }
}

void GestureManagerView::setCurrentPaused(bool paused) {
    if (_currentGesture) {
        // Both only set the widget's own flag in the base class; whether a widget stands still is
        // up to its kind.
        paused ? _currentGesture->pause() : _currentGesture->resume();
    }
}

bool GestureManagerView::isSelector(const Ref<ISpecialGesture>& gesture) const {
    return gesture.get() == selector2D.get();
}

std::string GestureManagerView::currentName() const {
    if (!_currentGesture) {
        return {};
    }
    // The selector keeps the name it has in the scene, so the name used for loading is given
    // instead.
    return isSelector(_currentGesture) ? SelectorName : objectOf(_currentGesture)->name();
}

void GestureManagerView::announce(const char* eventName, const Payload& parameter) {
    if (_eventDispatcher) {
        _eventDispatcher->executeEvent(eventName, parameter);
    }
}

void GestureManagerView::playParticle(const std::string& path) {
    // An empty path means that the widget has no effect for this outcome.
    if (!path.empty()) {
        _particlePlayer->playUIParticle(path, _currentGesture->gestureRectTransform(), true);
    }
}

} // namespace tw
