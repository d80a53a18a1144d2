#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace tw {

/// Among the permanent objects: installs the support desk and announces its unread messages on the bus.
class HelpshiftInitialization : public Component {
    TW_CLASS(HelpshiftInitialization, Component);

    /// The player has left the support screens.
    Event<> onSessionEnd;

    /// Also a resume hook.
    static void updateNotificationCount();

protected:
    void whenStarted() override;

private:
    void helpshiftSessionEnded();
};

} // namespace tw
