/*
 * Lets a tap toggle a hero card and reports the result to the card's owner. SetEnvironment stores
 * the owner's handlers and has to come before Init, which binds the hero and calls the init
 * handler. Only a tap reports: selectCard and unselectCard change the state silently, so the owner
 * can call them from its own click handler without being called back.
 */
#include "game/heroes/roster/cards/PrepareCard.h"

#include "base/Fields.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroPortrait.h"

namespace tw {

TW_FIELDS(PrepareCard, selectedCard);

void PrepareCard::SetEnvironment(SelectHandler onSelectCard, Handler initCard, Handler doubleClick,
                                 Delegate<bool()> isClickable, bool excludeDeselect) {
    onPrepareCardClick = std::move(onSelectCard);
    onInitCard = std::move(initCard);
    if (doubleClick) {
        onDoubleClick = std::move(doubleClick);
    }
    _isClickable = std::move(isClickable);
    _excludeDeselect = excludeDeselect;
}

void PrepareCard::Init(const Ptr<PlayerHero>& hero) {
    HeroPortraitExtension::Init(hero);
    onInitCard.callIfSet(this);
    // Init may run again for another hero; removing the handler first keeps a double click from
    // being answered twice.
    heroPortraitBtn->onClickDouble -= bind(this, &PrepareCard::ItemDoubleClick);
    heroPortraitBtn->onClickDouble += bind(this, &PrepareCard::ItemDoubleClick);
}

void PrepareCard::ItemClick() {
    // An unset _isClickable lets the tap through, and a set one is asked at each tap.
    if (!selectedCard || (_isClickable && !_isClickable())) {
        return;
    }
    // With _excludeDeselect a tap on a selected card leaves it selected and reports true again.
    isSelected = _excludeDeselect || !isSelected;
    showSelected(isSelected);
    onPrepareCardClick.callIfSet(this, isSelected);
}

void PrepareCard::ItemDoubleClick() {
    onDoubleClick.callIfSet(this);
}

// A button works its look out from the finger's state whenever that changes, so no pressed look is left over to be
// reset by switching it off and on.
void PrepareCard::selectCard() {
    isSelected = true;
    showSelected(true);
}

void PrepareCard::unselectCard() {
    isSelected = false;
    showSelected(false);
}

void PrepareCard::showSelected(bool selected) {
    GUIUtils::toggleSuccess(this, selected);
    heroPortrait()->setDarkened(selected);
}

} // namespace tw
