/*
 * Lets the player pick a number of battles one step at a time and keeps the coloured marks, the
 * count text and the price on the pay button in line with it. whenCreated has to run first, as it
 * hides the mark template and keeps the text's format. init then builds the marks for one offer
 * and takes the first step; later steps go through setSelect as well.
 */
#include "game/heroes/development/mercenary/views/MercSelectHireMessage.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/core/localized/GUILocalized.h"

namespace tw {

TW_FIELDS(MercSelectHireMessage, _left, _right, _back, _cancel, _rent, _step, _battles, _selectedStep, _availableStep,
          _unAvailableStep);

void MercSelectHireMessage::whenCreated() {
    GUIView::whenCreated();
    for (const Ref<Button>& button : {_left, _right, _back, _cancel}) {
        button->onClick.clear();
    }
    _left->onClick += bind(this, [this] { setSelect(-1); });
    _right->onClick += bind(this, [this] { setSelect(1); });
    for (const Ref<Button>& button : {_back, _cancel}) {
        button->onClick += bind(this, [this] { object()->setActive(false); });
    }
    _rent->onClickedCheckSuccess = bind(this, [this] { onRentClick(_maxSeelcted, _pricePerOne); });
    _rent->onClickedCheckFailed = bind(this, [this] { object()->setActive(false); });
    _rent->onStoreChangeState = bind(this, [this] { object()->setActive(true); });
    _step->object()->setActive(false);
    // Kept apart because setSelect overwrites the text itself with the filled-in number.
    _battlesFormat = localization()->localized(_battles);
}

void MercSelectHireMessage::init(int price, int maxStamina, int existStamina) {
    _pricePerOne = price;
    for (const Ref<Image>& step : std::exchange(_steps, {})) {
        step->object()->destroy();
    }
    for (int battle = 0; battle < maxStamina; ++battle) {
        const Ref<Image> step = instantiate(_step, _step->object()->parent());
        step->setColor(battle < existStamina ? _availableStep : _unAvailableStep);
        step->object()->setActive(true);
        _steps.push_back(step);
    }
    _maxSeelcted = 0;
    _existFights = existStamina;
    setSelect(1);
}

// Takes 1 or -1, since one call repaints a single mark. With 3 chosen, 1 makes it 4 and paints
// index 3 as selected, while -1 makes it 2 and paints index 2 as available again. Steps back stop
// at 1, steps forward at _existFights.
void MercSelectHireMessage::setSelect(int num) {
    if ((num < 0 && _maxSeelcted < 2) || (num >= 1 && _maxSeelcted >= _existFights)) {
        return;
    }
    _maxSeelcted += num;
    if (num < 1) {
        _steps[_maxSeelcted]->setColor(_availableStep);
    } else {
        _steps[_maxSeelcted - 1]->setColor(_selectedStep);
    }
    _battles->setText(format(_battlesFormat, _maxSeelcted));
    const auto price = make<RecompenseHelper>();
    price->premium = _maxSeelcted * _pricePerOne;
    _rent->setRequired(price);
}

void MercSelectHireMessage::closeInternalWarning() {
    if (_rent->internalWarning) {
        _rent->internalWarning->close();
    }
}

} // namespace tw
