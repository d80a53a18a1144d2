#include "game/gui/core/views/GUIView.h"

#include "base/Fields.h"
#include "engine/scene/Application.h"
#include "engine/ui/RectTransform.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/core/threading/WaitObjects.h"
#include "game/gui/core/localized/GUILocalized.h"

namespace tw {

TW_TABLE(GUIView) {
    TW_MEMBERS(show, hide, close);
}

void IGUIView::ifOrOnReadyOnce(Action<> action) {
    if (isReady()) {
        action();
    } else {
        onReadyOnce += action;
    }
}

std::string GUIView::name() const {
    return object()->name();
}

void GUIView::setName(std::string name) {
    object()->setName(std::move(name));
}

bool GUIView::isActive() const {
    return object() && object()->activeSelf();
}

Ref<RectTransform> GUIView::rectTransform() const {
    return RectTransform::of(object());
}

const Ref<GUILocalized>& GUIView::localization() {
    if (!_localization) {
        _localization = object()->getOrAddComponent<GUILocalized>();
    }
    return _localization;
}

void GUIView::show() {
    _isHidden = false;
    object()->setActive(true);
}

void GUIView::hide() {
    _isHidden = true;
    object()->setActive(false);
}

void GUIView::close() {
    if (object()) {
        object()->setActive(false);
        service<IHomeThreadHelper>()->executeCoroutine(destroyLater());
    }
}

Routine GUIView::destroyLater() {
    object()->destroy();
    co_return;
}

void GUIView::whenCreated() {
    // Labels that are switched off get their texts now too, and not later over what code has put there.
    localization();
}

void GUIView::whenStarted() {
    _isStarted = true;
    TryReady();
}

void GUIView::whenDestroyed() {
    // Quitting destroys every window: that is nobody's answer to it, and no next step may follow.
    if (Application::isQuitting()) {
        onClosed = {};
        return;
    }
    std::exchange(onClosed, {})(this);
}

void GUIView::TryReady() {
    if (isReady()) {
        std::exchange(onReadyOnce, {})(this);
        onReady(this);
    }
}

} // namespace tw
