/*
 * Draws badges from the pending notifications that an aggregator sends. On its first frame a
 * `Notifiable` finds its container and registers for its types; from then on `update` turns each
 * map of pending ids into a call of `draw`. The subclasses change what counts: one filters the map
 * first, the other looks for a single id. A known container also serves them as the sign that the
 * first frame has passed.
 */
#include "game/gui/controls/badges/Notifiable.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Utils.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneUtils.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"

#include <algorithm>

namespace tw {

namespace {

constexpr char LogTag[] = "Notifiable";

bool isExclamationMark(NotificationType type) {
    return std::ranges::find(NotificationUtils::ExclamationMark, type) != std::end(NotificationUtils::ExclamationMark);
}

/// The holder itself when its name fits, else its first descendant that fits, depth first; either must be laid out.
Ref<SceneObject> findContainer(const Ref<SceneObject>& holder, const std::string& name) {
    // A holder that fits by name but has no `RectTransform` is passed over, and the search goes on
    // below it.
    if (SceneUtils::nameFits(name, holder->name()) && holder->getComponent<RectTransform>()) {
        return holder;
    }
    const Ref<RectTransform> found = SceneUtils::findChildRecursive<RectTransform>(holder, name);
    return found ? found->object() : nullptr;
}

} // namespace

TW_FIELDS(Notifiable, targetNotificationTypes, _notificationContainerName, _widgetTemplate, _hasCount);
TW_TABLE(NotifiableFiltering) {}
TW_FIELDS(NotifiableTarget, notificationId);

void Notifiable::init(const std::string& containerName, bool hasCount, const List<NotificationType>& types) {
    // All three settings are taken or none: when types are present, the container name and the
    // count flag are ignored too.
    if (targetNotificationTypes.empty()) {
        _notificationContainerName = containerName;
        _hasCount = hasCount;
        targetNotificationTypes = types;
    }
}

void Notifiable::whenStarted() {
    // Must come before the registration, since updates draw into this container. If it or the
    // types are missing, the object is not registered and gets no updates from the store.
    _widgetContainer = findContainer(object(), _notificationContainerName);
    if (!_widgetContainer) {
        service<ILog>()->LogErrorFormat(LogTag, "'{0}' has no _widgetContainer", object()->name());
    } else if (targetNotificationTypes.empty()) {
        service<ILog>()->LogErrorFormat(LogTag, "'{0}' has no targetNotificationTypes", object()->name());
    } else {
        _notificationAggregator->addNotifiable(this, targetNotificationTypes);
    }
}

void Notifiable::whenDestroyed() {
    // Without a store there is nothing to leave, so the removal is skipped.
    if (const Ptr<IGUINotificationAggregator>& store = _notificationAggregator.safeInstance()) {
        store->removeNotifiable(this);
    }
}

void Notifiable::update(const NotificationMap& pending) {
    const int count = NotificationUtils::count(pending);
    // True when the total equals the number of pending types that are exclamation marks. Two such
    // types and a total of 2 give "!"; one such type and a total of 3 give "3", if counts are on.
    // A total of 0 hides the badge, whatever the text.
    const bool onlyMarks = count == pending.keys().countIf(isExclamationMark);
    draw(count != 0, _hasCount && !onlyMarks ? toString(count) : "!");
}

void Notifiable::draw(bool show, const std::string& value) {
    NotificationUtils::updatedWidget(_notificationWidget, show, _widgetContainer, value, onWidgetCreated,
                                     _widgetTemplate);
}

void NotifiableFiltering::update(const NotificationMap& pending) {
    // The unfiltered map is kept, because a later filter may let through ids that the present one
    // drops.
    _pending = pending;
    // The base class is named on purpose: a plain `update` would call this override again without
    // end.
    Notifiable::update(filter(pending));
}

void NotifiableFiltering::refilter() {
    // Before its first frame the store has told it nothing, and tells it all when it does.
    if (_widgetContainer) {
        Notifiable::update(filter(_pending));
    }
}

// Asks the aggregator itself instead of waiting for its next update. If a row goes from id "a" to
// "b" and just "a" is pending, the badge disappears at once.
void NotifiableTarget::init(const std::string& id) {
    if (id == notificationId) {
        return;
    }
    notificationId = id;
    // Before its first frame the aggregator has not met it yet, and tells it all when it does.
    if (_widgetContainer) {
        const bool pending = targetNotificationTypes.any(
            [&](NotificationType type) { return _notificationAggregator->notificationsForType(type).contains(id); });
        draw(pending, "!");
    }
}

void NotifiableTarget::update(const NotificationMap& pending) {
    draw(pending.values().any([this](const List<std::string>& ids) { return ids.contains(notificationId); }), "!");
}

// A call before the container is known has no effect and is not remembered, so it has to be
// repeated after the first frame.
void NotifiableTarget::position(ObjectArg parent, Vec2 anchoredPosition) {
    if (_widgetContainer) {
        // The parent is set first, because an anchored position is measured against the parent.
        _widgetContainer->setParent(parent, false);
        RectTransform::of(_widgetContainer)->setAnchoredPosition(anchoredPosition);
    }
}

void NotifiableTarget::removeNotification() {
    if (notificationId.empty()) {
        service<ILog>()->LogErrorFormat("NotifiableTarget",
                                        "a NotifiableTarget '{1}' for types {0} has no notificationId!",
                                        Utils::enumerableToString(targetNotificationTypes), object()->name());
        return;
    }
    // The id is taken out under each of the types, as it may be pending under more than one. The
    // badge is not redrawn here; that is left to `update`.
    for (const NotificationType type : targetNotificationTypes) {
        _notificationAggregator->removeNotification(type, notificationId);
    }
}

} // namespace tw
