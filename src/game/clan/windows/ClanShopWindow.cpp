/*
 * Marks the clan shop's notices as seen on creation, not on showing, after the base dialog's own
 * creation step.
 */
#include "game/clan/windows/ClanShopWindow.h"

#include "base/Fields.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/gui/core/notices/NotificationType.h"

namespace tw {

TW_TABLE(ClanShopWindow) {}

void ClanShopWindow::whenCreated() {
    GUIDialog::whenCreated();
    service<IGUINotificationAggregator>()->seenNotifications(NotificationType::ClanShop);
}

} // namespace tw
