#pragma once

#include "base/Event.h"
#include "game/gui/core/notices/NotificationQueueItemData.h"
#include "game/gui/core/views/GUIView.h"

#include <optional>

namespace tw {

/// A toast on the screen. Its waiter shows it and moves on when it fires `onShown`.
class AbstractNotificationQueueItem : public GUIView {
    TW_CLASS(AbstractNotificationQueueItem, GUIView);

    using Type = NotificationQueueItemData::Type;

    Event<> onShown;
    Event<const Ref<AbstractNotificationQueueItem>&> onDestroyed;

    virtual void Show(const NotificationQueueItemData& data) = 0;
    /// Moves up one place, once a toast above has gone.
    virtual void Shift() = 0;

    /// The text state of the type, or none for a value out of range.
    static std::optional<std::string> typeToState(Type type, const char* logTag);
    /// Whether a general toast of the type shows the completed mark.
    static bool claimable(Type type, const char* logTag);

protected:
    void whenDestroyed() override;
};

} // namespace tw
