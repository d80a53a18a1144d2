#include "game/heroes/development/disassembly/views/DisassembleSelectorWindow.h"

#include "base/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/gui/controls/lists/ItemsListViewModel.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"

namespace tw {
namespace {

constexpr char kLeftState[] = "dissasemble";
constexpr char kRightState[] = "receiving";

} // namespace

TW_FIELDS(DisassembleSelectorWindow, _name, _heroList, _select, _rect);

void DisassembleSelectorWindow::whenCreated() {
    GUIDialog::whenCreated();
    _availableHeroes = make<ItemsListViewModel<Ptr<PlayerHero>>>();
    _heroList->onSetData = bind(this, &DisassembleSelectorWindow::fillCard);
    _heroList->setViewModel(_availableHeroes);
    _select->onClick += bind(this, [this] {
        onSelectHero(_selectCard);
        close();
    });
    _closeButton->onClick += bind(this, [this] { onHeroSelectCancel(); });
}

void DisassembleSelectorWindow::init(const List<Ptr<PlayerHero>>& availableHeroes, bool isLeft,
                                     const Ptr<PlayerHero>& select) {
    const Vec2 at = _rect->anchoredPosition();
    _rect->setAnchoredPosition({isLeft ? WindowShift : 0, at.y});
    const std::string state = isLeft ? kLeftState : kRightState;
    object()->setName("DisassembleSelectorWindow_" + state);
    localization()->translate(state, _name);
    _selectCard = select;
    _availableHeroes->replace(availableHeroes);
    _availableHeroes->refresh(true);
}

void DisassembleSelectorWindow::fillCard(const Payload& data, const Ref<SceneObject>& item) {
    const Ref<HeroPortrait> card = item->getComponent<HeroPortrait>();
    HeroPortraitInitializingExtension::initFromCast(card, data.object<PlayerHero>(), HeroPortraitSize::Small);
    showChosen(card);
}

void DisassembleSelectorWindow::onItemClicked(const Ref<SceneObject>&, const Payload& data, const Ref<ItemsListView>&) {
    const Ptr<PlayerHero> hero = data.object<PlayerHero>();
    if (!hero || hero == _selectCard) {
        return;
    }
    _selectCard = hero;
    onPrepareHero(hero);
    markSelected();
}

void DisassembleSelectorWindow::markSelected() {
    for (const Ref<HeroPortrait>& card : _heroList->getComponentsInChildren<HeroPortrait>()) {
        showChosen(card);
    }
}

void DisassembleSelectorWindow::showChosen(const Ref<HeroPortrait>& card) const {
    const bool chosen = card->hero.as<PlayerHero>() == _selectCard;
    if (const Ref<SceneObject> tick = card->object()->findDescendant("Tick")) {
        tick->setActive(chosen);
    }
    // A chosen card stays chosen until another is tapped, so it takes no tap of its own.
    card->setInteractable(!chosen);
}

} // namespace tw
