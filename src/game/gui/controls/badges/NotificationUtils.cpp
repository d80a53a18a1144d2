/*
 * Turns notification types into badge components on scene objects and drives single badge widgets.
 * The two notifyMeAbout calls share one helper and differ only in its count flag, while
 * notifyAboutMe sets up a target for one id. The caller's reference is what updatedWidget
 * remembers between calls: it is filled at the first successful show and reused afterwards.
 */
#include "game/gui/controls/badges/NotificationUtils.h"

#include "game/core/log/ILog.h"
#include "game/core/scene/SceneUtils.h"
#include "game/gui/controls/badges/NotificationWidget.h"
#include "game/gui/core/IGUILoader.h"

namespace tw {

namespace NotificationUtils {
namespace {

void attach(ObjectArg object, bool hasCount, const Types& types) {
    // With no types the object is left as it is: no component is added and an existing one is not
    // initialised again.
    if (!types.empty()) {
        object->getOrAddComponent<Notifiable>()->init(Notifiable::NotificationContainerName, hasCount, types);
    }
}

} // namespace

void notifyMeAbout(ObjectArg object, const Types& types) {
    attach(object, true, types);
}

void notifyMeAboutNoCount(ObjectArg object, const Types& types) {
    attach(object, false, types);
}

Ref<NotifiableTarget> notifyAboutMe(ObjectArg object, const std::string& id, const Types& types) {
    return notifyAboutMe(object, id, Notifiable::NotificationContainerName, types);
}

Ref<NotifiableTarget> notifyAboutMe(ObjectArg object, const std::string& id, const std::string& containerName,
                                    const Types& types) {
    const Ref<NotifiableTarget> target = object->getOrAddComponent<NotifiableTarget>();
    target->init(containerName, false, types);
    target->init(id);
    return target;
}

int count(const NotificationMap& pending) {
    // Ids are the keys, so {A: x, y; B: y} counts 2, not 3.
    StringMap<bool> distinct;
    for (const auto& [type, ids] : pending) {
        for (const std::string& id : ids) {
            distinct.set(id, true);
        }
    }
    return distinct.count();
}

void updatedWidget(Ref<NotificationWidget>& widget, bool show, ObjectArg parent, const std::string& value,
                   const Action<const Ref<NotificationWidget>&>& onWidgetCreated, const std::string& widgetTemplate) {
    if (!show) {
        // Hiding keeps the reference, so the next show reuses the widget; a badge that was never
        // shown is not made just to be hidden.
        if (widget) {
            widget->hide();
        }
        return;
    }
    if (!parent) {
        service<ILog>()->LogError("NotificationUtils", "target for notification widget doesn't exist! Waiting for fix");
        SceneUtils::disableDestroyAndReset(widget);
        return;
    }
    if (!widget) {
        const Ref<SceneObject> made = service<IGUILoader>()->load(widgetTemplate, UIType::Widget, parent);
        widget = made ? made->getComponent<NotificationWidget>() : nullptr;
        // The reference stays empty after a failed load, so the next call that shows the badge
        // tries again.
        if (!widget) {
            return;
        }
        // Runs once per widget made, before its first value is written and before it is shown.
        onWidgetCreated.callIfSet(widget);
    }
    widget->update(value);
    widget->show(parent);
}

} // namespace NotificationUtils

} // namespace tw
