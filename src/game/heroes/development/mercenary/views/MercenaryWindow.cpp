#include "game/heroes/development/mercenary/views/MercenaryWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/gui/controls/tooltip/Tooltip.h"

namespace tw {
namespace {

const Color kAtLimit{1, 0, 0, 1};

} // namespace

TW_TABLE(MercenaryWindow) {
    TW_MEMBERS(_hireNum, _rentNum);
    TW_OPTIONAL(_hireNumButton, _renutNumButton);
}

void MercenaryWindow::whenCreated() {
    GUIDialog::whenCreated();
    _rentColor = _hireNum->color();
    _hireColor = _rentNum->color();
    if (_renutNumButton) {
        _renutNumButton->onClick.clear();
        _renutNumButton->onClick += bind(this, [this] { Tooltip::show("mercenaries_limit", _renutNumButton); });
    }
    if (_hireNumButton) {
        _hireNumButton->onClick.clear();
        _hireNumButton->onClick += bind(this, [this] { Tooltip::show("mercenaries_limit_rent", _hireNumButton); });
    }
}

/// The buttons are hit areas over the counters' plates; once the first frame is laid out they go behind them.
void MercenaryWindow::endOfFrame() {
    if (changeCurrencySubInd) {
        return;
    }
    changeCurrencySubInd = true;
    for (const Ref<Button>& button : {_hireNumButton, _renutNumButton}) {
        if (button) {
            button->object()->setAsFirstSibling();
        }
    }
}

/// The colour follows every call, so a counter that fell below its limit again is no longer red.
void MercenaryWindow::showCounter(const Ref<Text>& counter, int cur, int max, Color belowLimit) {
    counter->setText(format("{0}/{1}", cur, max));
    counter->setColor(cur >= max ? kAtLimit : belowLimit);
}

void MercenaryWindow::setRentNum(int cur, int max) {
    showCounter(_hireNum, cur, max, _rentColor);
}

void MercenaryWindow::setHireNum(int cur, int max) {
    _isHireLimit = cur >= max;
    showCounter(_rentNum, cur, max, _hireColor);
}

} // namespace tw
