/*
 * Shows how many cards a completed request received against its goal, with the hero's portrait,
 * and offers buttons to see the donors or close.
 */
#include "game/clan/windows/requests/RequestHeroCompleteWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/clan/ClanRequestRecords.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroPortraitExtension.h"

namespace tw {

TW_FIELDS(RequestHeroCompleteWindow, _heroPortrairtExtension, _labelComplete, _showDonatorsBtn, _continueBtn);

void RequestHeroCompleteWindow::whenCreated() {
    GUIDialog::whenCreated();
    _showDonatorsBtn->onClick.clear();
    _showDonatorsBtn->onClick += bind(this, [this] { onShowDonators(); });
    _continueBtn->onClick += bind(this, [this] { close(); });
}

void RequestHeroCompleteWindow::show(const Ptr<RequestData>& requestData) {
    // The label's own text is the format, and the first show overwrites it. Without this copy a
    // second show would find no {0} and {1} left to fill.
    if (_labelFormat.empty()) {
        _labelFormat = _labelComplete->text();
    }
    // Sums the cards of all donors: entries of 3 and 5 give 8.
    int received = 0;
    for (const auto& [donor, cards] : requestData->info) {
        received += cards;
    }
    _labelComplete->setText(
        format(_labelFormat, GUIUtils::formatNumber(received), GUIUtils::formatNumber(requestData->goal)));
    GUIDialog::show();
}

void RequestHeroCompleteWindow::setRequestCard(const Ptr<PlayerHero>& hero) {
    // Without a hero the portrait is hidden and Init is not called.
    _heroPortrairtExtension->object()->setActive(bool(hero));
    if (hero) {
        _heroPortrairtExtension->Init(hero);
    }
}

} // namespace tw
