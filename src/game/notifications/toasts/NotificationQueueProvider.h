#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

#include <optional>

namespace tw {

class RectTransform;

/// The two containers of the toasts, as their waiters use them.
class INotificationQueueProvider : public virtual Object {
public:
    virtual Ref<RectTransform> GeneralQueue() const = 0;
    virtual Ref<RectTransform> AutobotQueue() const = 0;
    /// Deactivates and destroys every child of the container.
    virtual void ResetContainer(const Ref<RectTransform>& container) = 0;
    /// Calls back whenever the general container's object is disabled; replaces any earlier callback.
    virtual void AddDisablerWatcher(Action<> onDisable) = 0;
};

/// Where the toasts hang, on the permanent canvas: one container stacks the general toasts, the other shows the
/// auto-battle toasts one at a time. The waiters reach it through `GUICanvasGlobalContainer::notificationQueue`.
class NotificationQueueProvider : public Component, public INotificationQueueProvider {
    TW_CLASS(NotificationQueueProvider, Component);

    /// Calls back whenever its object is disabled, which takes every toast on it off the screen.
    class DisablerWatcher : public Component {
        TW_CLASS(DisablerWatcher, Component);

        Action<> _onDisable;

    protected:
        void whenDisabled() override;
    };

    Ref<RectTransform> GeneralQueue() const override { return _generalQueue; }
    /// Lowers the general container's top below the panels that must stay clear (`KeepClearOfToasts`) and below a
    /// lesson's hand where the first toast would stand, or gives it back its own. Only while no toast shows, so that
    /// those in the stack keep their places.
    void placeGeneralQueue();
    Ref<RectTransform> AutobotQueue() const override { return _autobotQueue; }

    void ResetContainer(const Ref<RectTransform>& container) override;
    void AddDisablerWatcher(Action<> onDisable) override;
    /// The same for either container: the auto-battle queue is reset too when its container goes, or it would wait
    /// for ever for the toast that went with it.
    void AddDisablerWatcher(const Ref<RectTransform>& container, Action<> onDisable);

    /// None until the permanent scene is loaded.
    static Ref<NotificationQueueProvider> instance();

private:
    /// Between a panel and the toasts below it.
    static constexpr float GapBelowPanels = 24;
    /// The size of "GUI/Widgets/NotificationQueueItem", which a toast's own rectangle has only once it is made.
    static constexpr float ToastWidth = 960;
    static constexpr float ToastHeight = 176;

    Ref<RectTransform> _generalQueue;
    Ref<RectTransform> _autobotQueue;
    /// The general container's own distance from the top, as its template places it.
    std::optional<float> _ownTop;
};

} // namespace tw
