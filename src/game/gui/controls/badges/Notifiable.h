#pragma once

#include "base/Delegate.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"
#include "game/gui/core/notices/INotifiable.h"

namespace tw {

class IGUINotificationAggregator;
class NotificationWidget;

/// Shows a badge in its object's descendant "NotificationContainer" while ids of its types are pending. It reads its
/// types on its first frame; `NotificationUtils` is the usual way to attach one.
class Notifiable : public Component, public INotifiable {
    TW_CLASS(Notifiable, Component);

    static constexpr char NotificationContainerName[] = "NotificationContainer";
    /// The usual look of a badge: the template under "GUI/Widgets/" that it is made from.
    static constexpr char DefaultWidget[] = "NotificationWidget";

    Action<const Ref<NotificationWidget>&> onWidgetCreated;
    List<NotificationType> targetNotificationTypes;

    /// Ignored once it has types, so those of a template win. Without a count the badge says "!".
    void init(const std::string& containerName, bool hasCount, const List<NotificationType>& types);
    /// The template under "GUI/Widgets/" that its badge is made from, for a badge that must not look like the others.
    /// Given before its badge first shows.
    void drawWith(const std::string& widgetTemplate) { _widgetTemplate = widgetTemplate; }
    void update(const NotificationMap& pending) override;
    std::string notifiableName() const override { return object()->name(); }

protected:
    void whenStarted() override;
    void whenDestroyed() override;

    void draw(bool show, const std::string& value);

    Ref<SceneObject> _widgetContainer;
    LazyInjection<IGUINotificationAggregator> _notificationAggregator;

private:
    Ref<NotificationWidget> _notificationWidget;
    std::string _notificationContainerName = NotificationContainerName;
    std::string _widgetTemplate = DefaultWidget;
    bool _hasCount = false;
};

/// Counts only what its filter lets through.
class NotifiableFiltering : public Notifiable {
    TW_CLASS(NotifiableFiltering, Notifiable);

    Delegate<NotificationMap(const NotificationMap&)> filter;

    void update(const NotificationMap& pending) override;
    /// Counts again what was last pending, once what the filter lets through has changed.
    void refilter();

private:
    NotificationMap _pending;
};

/// Shows "!" while one id is pending.
class NotifiableTarget : public Notifiable {
    TW_CLASS(NotifiableTarget, Notifiable);

    std::string notificationId;

    using Notifiable::init;
    /// A new id takes the place of the one before, and the badge shows at once whether the new one is pending: a row
    /// that a list gives to another item must not keep the badge of the item that it showed before.
    void init(const std::string& id);
    void update(const NotificationMap& pending) override;
    /// Moves the badge's container, once that is known.
    void position(ObjectArg parent, Vec2 anchoredPosition);
    /// The player has seen it.
    void removeNotification();
};

} // namespace tw
