/*
 * Shows the picture of one event and, when its button is clicked, closes first and then raises
 * `onOpenEvent`.
 */
#include "game/events/windows/EventBannerWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/resources/IResourceManager.h"

namespace tw {

TW_FIELDS(EventBannerWindow, currentEventId, bannerImage, _openButton);

void EventBannerWindow::whenCreated() {
    GUIDialog::whenCreated();
    // Drops handlers joined earlier, so the click runs only the one added below.
    _openButton->onClick.clear();
    _openButton->onClick += bind(this, [this] {
        close();
        onOpenEvent();
    });
}

void EventBannerWindow::whenStarted() {
    GUIDialog::whenStarted();
    // An id of "x" loads "Events/x/banner"; later changes of the id leave the picture as it is.
    bannerImage->setSprite(service<IResourceManager>()->getResource<Sprite>(format(BannerPath, currentEventId)));
}

} // namespace tw
