#pragma once

#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Image;

/// The banner of one timed event: its picture, and a way on to the event.
class EventBannerWindow : public GUIDialog {
    TW_CLASS(EventBannerWindow, GUIDialog);

public:
    static constexpr char BannerPath[] = "Events/{0}/banner";

    /// The event whose banner is shown; a value of the template unless the opener sets it before the window starts.
    std::string currentEventId;

    /// Raised by the button under the picture, after which the window closes.
    Event<> onOpenEvent;

protected:
    void whenCreated() override;
    void whenStarted() override;

private:
    Ref<Image> bannerImage;
    Ref<Button> _openButton;
};

} // namespace tw
