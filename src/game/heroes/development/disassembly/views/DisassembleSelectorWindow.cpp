/*
 * Lets the player pick one hero from a carousel of cards, for whichever side the window was last
 * filled. `init` stores the list and marks a fill as pending; the fill itself waits in a routine
 * until the window is visible, then builds a new carousel that calls back into `Create` for its
 * cards. Tapping a card moves `_selectCard` and raises `onPrepareHero` as a preview, while the
 * select button raises `onSelectHero` with that hero and closes the window.
 */
#include "game/heroes/development/disassembly/views/DisassembleSelectorWindow.h"

#include "base/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/gui/controls/carousel/Carousel.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/PrepareCard.h"

namespace tw {
namespace {

// Used both as localization keys for the title and as part of the object's name, so the spelling
// has to match the keys.
constexpr char kLeftState[] = "dissasemble";
constexpr char kRightState[] = "receiving";

} // namespace

TW_FIELDS(DisassembleSelectorWindow, _name, _scrollRect, _heroAtList, _select, _rect);

void DisassembleSelectorWindow::whenCreated() {
    GUIDialog::whenCreated();
    _heroAtList->object()->setActive(false);
    _select->onClick.clear();
    _select->onClick += bind(this, [this] {
        // Without a listener the button does nothing and the window stays open. The choice is
        // raised before closing, because a listener to `onClosing` may check whether a hero was
        // chosen.
        if (onSelectHero) {
            onSelectHero(_selectCard);
            close();
        }
    });
    _closeButton->onClick += bind(this, [this] { onHeroSelectCancel(); });
}

void DisassembleSelectorWindow::whenDestroyed() {
    if (_carousel) {
        _carousel->Clear();
    }
    GUIDialog::whenDestroyed();
}

// Can be called again for either side; each call replaces the former list and selection. `select`
// may be null when that side has no hero yet.
void DisassembleSelectorWindow::init(const List<Ptr<PlayerHero>>& availableHeroes, bool isLeft,
                                     const Ptr<PlayerHero>& select) {
    const Vec2 at = _rect->anchoredPosition();
    // Only the horizontal place depends on the side; the height set in the layout is kept.
    _rect->setAnchoredPosition({isLeft ? WindowShift : 0, at.y});
    const std::string state = isLeft ? kLeftState : kRightState;
    object()->setName("DisassembleSelectorWindow_" + state);
    localization()->translate(state, _name);
    _selectCard = select;
    _availableHeroes = availableHeroes;
    // An active window starts the fill here. For an inactive one the flag stays set, and
    // `whenEnabled` starts it.
    _fillPending = true;
    if (object()->activeInHierarchy()) {
        startRoutine(fillWhenShown());
    }
}

/// A selector is made once and filled again for each side, mostly before it shows.
void DisassembleSelectorWindow::whenEnabled() {
    GUIDialog::whenEnabled();
    if (_fillPending) {
        startRoutine(fillWhenShown());
    }
}

/// The carousel measures its view, which it can only once the window is laid out and on the screen.
Routine DisassembleSelectorWindow::fillWhenShown() {
    co_await nextFrame;
    while (!object()->activeInHierarchy()) {
        co_await nextFrame;
    }
    fillList();
}

void DisassembleSelectorWindow::fillList() {
    _fillPending = false;
    // The exchange empties the member before the old cards are destroyed, so that it holds only
    // cards made by `Create` for the new carousel.
    for (const Ref<PrepareCard>& card : std::exchange(_prepHeroList, {})) {
        if (card) {
            card->object()->destroy();
        }
    }
    if (_carousel) {
        _carousel->Clear();
    }
    _carousel = make<Carousel<Ptr<PlayerHero>>>(_scrollRect, this);
    _carousel->ResetScroller();
    _carousel->Init(_availableHeroes);
}

// The carousel's factory for cards. The template is kept inactive, so each copy has to be switched
// on, and it is recorded so that `selectCard` can reach it later.
Ref<ICarouselItem<Ptr<PlayerHero>>> DisassembleSelectorWindow::Create(const Ref<RectTransform>& parent) {
    const Ref<PrepareCard> card = instantiate(_heroAtList, parent);
    card->object()->setActive(true);
    // A chosen card stays chosen until another is tapped.
    card->SetEnvironment(bind(this, &DisassembleSelectorWindow::selectCard),
                         bind(this, &DisassembleSelectorWindow::initCard), {}, {}, true);
    _prepHeroList.push_back(card);
    return card;
}

void DisassembleSelectorWindow::initCard(const Ref<PrepareCard>& card) {
    if (card->Data()) {
        card->object()->setName("Card_" + card->Data()->id);
    }
    // The test for data comes first because an empty card would otherwise equal an empty selection
    // and show as chosen.
    showChosen(card, card->Data() && card->Data() == _selectCard);
}

/// The chosen card stays chosen until another is tapped, so it takes no tap of its own.
void DisassembleSelectorWindow::showChosen(const Ref<PrepareCard>& card, bool chosen) {
    if (chosen) {
        card->selectCard();
    } else {
        card->unselectCard();
    }
    card->heroPortrait()->setInteractable(!chosen);
}

// Ignores deselection and cards without a hero. Otherwise it goes over all filled cards: with A
// chosen and B tapped, A is unselected and can be tapped again, while B is selected and stops
// taking taps.
void DisassembleSelectorWindow::selectCard(const Ref<HeroPortraitExtension>& item, bool isSelected) {
    const Ptr<PlayerHero> hero = item.as<PrepareCard>()->Data();
    if (!isSelected || !hero) {
        return;
    }
    _selectCard = hero;
    onPrepareHero(hero);
    for (const Ref<PrepareCard>& card : _prepHeroList) {
        if (card && card->Data()) {
            showChosen(card, card->Data() == hero);
        }
    }
}

} // namespace tw
