/*
 * Hands the list of donators straight to the window's view; the window itself neither sorts nor
 * stores it.
 */
#include "game/chat/windows/DonatorsWindow.h"

#include "base/Fields.h"
#include "game/clan/ClanRows.h"
#include "game/clan/windows/requests/DonatorView.h"

namespace tw {

TW_FIELDS(DonatorsWindow, _donatorView);

void DonatorsWindow::setDonatorsDataSource(const List<Ptr<GODonatorsInfo>>& requestDataSource) {
    _donatorView->setDataSource(requestDataSource);
}

} // namespace tw
