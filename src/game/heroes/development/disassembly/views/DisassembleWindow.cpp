/*
 * Runs the two-card view of a disassembly: it shows the chosen heroes, turns taps into events for
 * its owner and decides when the pay button replaces the locked one. Setting a side drops the
 * quote, and the terms that arrive later restore it. Changes to the pair, the quote or the paying
 * flag end in refreshReady, which derives what is visible from the fields. A new condition for
 * paying therefore belongs there and in pay. The order itself leaves as an event.
 */
#include "game/heroes/development/disassembly/views/DisassembleWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitExperience.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"

namespace tw {

TW_FIELDS(DisassembleWindow, _leftSelector, _rightSelector, _lockDisassemble, _disassebleBtn, _leftCard, _rightCard,
          _leftPlus, _rightPlus, _selected, _noSelected, _rightCardCount, _leftCardTitleImg, _rightCardTitleImg);

void DisassembleWindow::whenCreated() {
    GUIDialog::whenCreated();
    for (const Ref<HeroPortrait>& card : {_leftCard, _rightCard}) {
        instantiate(HeroPortraitExperience::loadTemplate(), card)->init(card);
        // Neither side has a hero yet, so both cards start hidden; initCard shows a card once its
        // side gets one.
        card->object()->setActive(false);
    }
    GUIUtils::materialSingleCopy(_leftCardTitleImg, _leftTitleMaterial)
        ->setColor("_EncounterColor", GUIConstant::ColorDisassembleTitleFrom);
    GUIUtils::materialSingleCopy(_rightCardTitleImg, _rightTitleMaterial)
        ->setColor("_EncounterColor", GUIConstant::ColorDisassembleTitleTo);
    // Handlers attached earlier are dropped, so a click runs just the one below, and the listener
    // of onCloseButton decides what closing means.
    _closeButton->onClick.clear();
    _closeButton->onClick += bind(this, [this] { onCloseButton(); });
    // A chosen card lies over its side's button, and opens the same list.
    for (const Ref<Button>& button : {_rightSelector, _rightCard->button().as<Button>()}) {
        button->onClick += bind(this, [this] { onSelectorOpen(false); });
    }
    for (const Ref<Button>& button : {_leftSelector, _leftCard->button().as<Button>()}) {
        button->onClick += bind(this, &DisassembleWindow::openLeft);
    }
    _disassebleBtn->onClickedCheckSuccess = bind(this, &DisassembleWindow::pay);
    // The lock button explains itself when tapped. The fields are read at the tap, so the text and
    // the number follow the latest initCard call.
    _lockDisassemble->onClick += bind(this, [this] {
        Tooltip::Settings settings;
        settings.state = _canDisassemble ? "disassemble_lock_no_selected_heroes" : "disassemble_lock_low_heroes";
        settings.injections = {_canDisassembleCount};
        Tooltip::show(std::move(settings), _lockDisassemble);
    });
    refreshReady();
}

// Both the left button and the left card come through here, so the lock holds for either. The
// right side has no such lock.
void DisassembleWindow::openLeft() {
    if (_lockLeft) {
        Tooltip::show("disassemble_selector_no_heroes", _leftSelector);
    } else {
        onSelectorOpen(true);
    }
}

// Tests the pair, the quote and the running order again, so the event does not depend on the
// button having been hidden in time.
void DisassembleWindow::pay() {
    if (_leftHero && _rightHero && _quoted && !_paying) {
        onDisassemble(_leftHero, _rightHero);
    }
}

// A null hero empties the side: its card is hidden and the plus returns, except on a locked left
// side. The two availability arguments describe the whole window, not the side, so the latest call
// counts for both.
void DisassembleWindow::initCard(const Ptr<PlayerHero>& hero, bool isLeft, bool canDisassemble,
                                 int canDisassembleCount) {
    _canDisassemble = canDisassemble;
    _canDisassembleCount = canDisassembleCount;
    const Ref<HeroPortrait> card = isLeft ? _leftCard : _rightCard;
    card->object()->setActive(static_cast<bool>(hero));
    (isLeft ? _leftPlus : _rightPlus)->setActive(!hero && !(isLeft && _lockLeft));
    if (hero) {
        HeroPortraitInitializingExtension::initFromCast(card, hero, HeroPortraitSize::Medium);
        if (card->experience) {
            card->experience->changeExpParameters(ExpHeight);
        }
    }
    (isLeft ? _leftHero : _rightHero) = hero;
    // A new pair waits for its own terms: the former price must not be paid for it.
    _quoted = false;
    refreshReady();
}

// The terms must belong to the pair now on show: nothing here compares them with the two heroes,
// so the caller has to drop an answer meant for an earlier pair.
void DisassembleWindow::prepareDevouredCard(const Ptr<GODevouredPrepareInfo>& info) {
    _disassebleBtn->setRequired(info->price);
    _rightCardCount->setText(format(localization()->localized(CardCountLoc), GUIUtils::formatNumber(info->count)));
    _rightCardCount->object()->setActive(true);
    _quoted = true;
    refreshReady();
}

// Shows the outcome of a disassembly. The left card is drawn from an emptied copy, so the hero
// passed in keeps its status and experience. The right side takes the new hero, and its bar runs
// from the old value by the gain: 300 before and 450 after animates from 300 by 150.
void DisassembleWindow::updateCard(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after, bool isLeft) {
    const Ref<HeroPortrait> card = isLeft ? _leftCard : _rightCard;
    if (isLeft) {
        const Ptr<PlayerHero> emptied = PlayerHeroExtension::copy(after);
        emptied->status = GOHeroStatus::open;
        emptied->exp = 0;
        HeroPortraitInitializingExtension::initFromCast(card, emptied, HeroPortraitSize::Medium);
        return;
    }
    _rightHero = after;
    HeroPortraitInitializingExtension::initFromCast(card, after, HeroPortraitSize::Medium);
    if (card->experience) {
        card->experience->animateExperience(before->exp, after->exp - before->exp);
    }
}

// Nothing in this class clears the flag again, and initCard reads it too, so that emptying the
// left side does not bring the plus back.
void DisassembleWindow::lockLeft() {
    _lockLeft = true;
    _leftPlus->setActive(false);
}

void DisassembleWindow::setPaying(bool paying) {
    _paying = paying;
    refreshReady();
}

// Works on two levels: a chosen pair switches the selected panel on, but the pay button also needs
// a quote and no order under way. A pair still waiting for its price shows the selected panel
// together with the lock.
void DisassembleWindow::refreshReady() {
    const bool ready = _leftHero && _rightHero && _canDisassemble;
    // The pay button keeps the price it last showed, so it stands in only for the pair that the price is for.
    const bool payable = ready && _quoted && !_paying;
    _disassebleBtn->object()->setActive(payable);
    _lockDisassemble->object()->setActive(!payable);
    _selected->setActive(ready);
    _noSelected->setActive(!ready);
    // The card count is part of the quote, so it disappears with it; prepareDevouredCard shows it
    // again.
    if (!_quoted) {
        _rightCardCount->object()->setActive(false);
    }
}

} // namespace tw
